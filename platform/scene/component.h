#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/async/routine.h"
#include "platform/scene/scene_object.h"

namespace Platform {

/// A behaviour or a part of a scene object. Its object is set only after its constructor has run.
/// A type with authored fields declares `static void Describe(Platform::Fields<Type>&)`.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return _object->GetTransform(); }
    const ComponentType& GetComponentType() const { return *_type; }

    /// Rises with each component that is made.
    std::uint64_t CreationOrder() const { return _creationOrder; }

    /// The component's own switch.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    /// Runs the routine up to its first wait. It stops when this component's object is switched off or destroyed;
    /// on an object that is off it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Takes the component out of the round of `OnUpdate` while it has nothing to do there, and puts it back. It
    /// rejoins at the end of the round, as a component that is switched on does.
    void SetUpdating(bool updating);

    /// Once, when the object is first active and every field of its template or scene is set.
    virtual void OnWake() {}
    virtual void OnEnable() {}

    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}

    /// Only if the component woke.
    virtual void OnDestroy() {}

private:
    friend class SceneGraph;

    enum FrameHook { Update, LateUpdate, PhysicsStep, FrameHookCount };

    // Override these as usual. Reaching one of the defaults shows that the type has no such hook, and takes the
    // component off that hook's list; they are private so that no override can call them.
    virtual void OnUpdate() { _lacksHook[Update] = true; }
    virtual void OnLateUpdate() { _lacksHook[LateUpdate] = true; }
    virtual void OnPhysicsStep() { _lacksHook[PhysicsStep] = true; }

    SceneObject* _object = nullptr;
    const ComponentType* _type = nullptr;
    std::uint64_t _creationOrder = 0;
    std::vector<RoutineHandle> _routines;
    std::array<bool, FrameHookCount> _lacksHook{};
    std::array<bool, FrameHookCount> _listed{};
    bool _enabled = true;
    bool _woken = false;
    bool _started = false;
    bool _running = false;
    bool _destroyed = false;
};

}  // namespace Platform
