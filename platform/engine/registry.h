#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Platform {

enum class StartupPhase { SubsystemRegistration, BeforeSceneLoad, AfterSceneLoad };

/// The places in a frame at which the platform's systems run, in their order.
enum class Stage {
    Events,         // the window's events; the one stage that also runs while the game is suspended
    Devices,        // what is read from the devices at the start of a frame
    Input,          // the before-update hook and input actions
    Physics,        // once for each physics step, after `OnPhysicsStep`: simulation and triggers
    Interpolation,  // once, after the frame's physics steps
    Behaviour,      // after `OnUpdate`
    Navigation,     // after routines and tweens
    Animation,
    FollowCamera,  // after `OnLateUpdate`
    Particles,
    Audio,
    Draw,  // cameras, then the immediate-mode GUI
};

/// Where each layer names its component types and hooks. Hooks of one phase or stage run in the order given here.
class Registry {
public:
    /// Makes a type known to templates and scenes, by default under its name without namespaces.
    /// An abstract type can be registered too, to be searched for by name.
    template <class T>
    void AddComponent(std::string name = TypeName<T>()) {
        AddComponentType(std::move(name), ComponentTypeOf<T>());
    }

    template <class... Types>
    void AddComponents() {
        (AddComponent<Types>(), ...);
    }

    void OnStartup(StartupPhase phase, Action hook);
    void OnStage(Stage stage, Action system);

    /// Runs, last registered first, once every scene is gone and before the `Global`s are reset.
    void OnShutdown(Action hook);

    /// Null for a name that no layer registered.
    const ComponentType* FindComponentType(std::string_view name) const;

private:
    friend class Engine;

    void AddComponentType(std::string name, const ComponentType& type);

    std::vector<std::pair<std::string, const ComponentType*>> _types;
    std::array<std::vector<Action>, static_cast<int>(StartupPhase::AfterSceneLoad) + 1> _startupHooks;
    std::array<std::vector<Action>, static_cast<int>(Stage::Draw) + 1> _systems;
    std::vector<Action> _shutdownHooks;
};

/// The platform's own components and systems. The engine registers them ahead of every other layer.
void RegisterPlatform(Registry& registry);

}  // namespace Platform
