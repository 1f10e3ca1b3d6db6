#pragma once

#include <unordered_map>

#include "platform/core/global.h"
#include "platform/scene/scene.h"

namespace Platform {

/// Keeps every scene and object, and leads components through their life.
/// An object is built dormant (in no scene), and comes to life when it is linked into one.
/// Live objects are freed only in `DestroyDue` and `DestroyAll`, so plain pointers hold within a frame.
class SceneGraph {
public:
    SceneGraph();
    ~SceneGraph();

    SceneObject& CreateDormant(std::string name);
    SceneObject& CopyDormant(const SceneObject& source);
    Component& Attach(SceneObject& object, const ComponentType& type);

    /// Frees a tree without any hook.
    void Free(SceneObject& root);

    /// Puts the object under `parent`, or else among the roots of `scene`. Call `RefreshActivity` afterwards.
    void Link(SceneObject& object, Transform* parent, Scene* scene);

    /// Links a dormant object under `parent`, or else into the active scene, and wakes it.
    void Spawn(SceneObject& object, Transform* parent);

    /// Makes a scene of the dormant container's children, and wakes them.
    Scene& SpawnScene(std::string name, SceneObject& container);

    /// Works out which objects of the tree are active, and runs the hooks for what has changed.
    void RefreshActivity(SceneObject& root);

    /// Runs whichever of `OnWake`, `OnEnable` and `OnDisable` the component is due.
    void Reconcile(Component& component);

    Scene& CreateScene(std::string name);
    const std::vector<std::unique_ptr<Scene>>& AllScenes() const { return _scenes; }
    Scene& PersistentScene() { return *_scenes.front(); }
    Scene& ActiveScene();
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }

    /// Puts a running component on the list of each frame hook that it has, unless it is there already.
    void Enlist(Component& component);

    void StartNewComponents();
    void Update();
    void LateUpdate();
    void PhysicsStep();

    /// The target is a scene, an object or a component.
    void DestroyLater(Ref<Object> target, double dueTime);
    void DestroyDue();
    void DestroyAll();

private:
    struct Doomed {
        Ref<Object> target;
        double dueTime;
    };

    void MarkActivity(SceneObject& object);
    void ReconcileMarked(std::size_t first);
    void AssignScene(SceneObject& object, Scene* scene);
    void RunFrameHook(Component::FrameHook hook, void (Component::*call)());

    void DestroyTrees(std::vector<Transform*> roots);
    void DestroyScene(Scene& scene);
    bool Retire(Component& component);
    bool RetireTree(SceneObject& object);

    std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> _objects;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<Ref<Scene>> _loadedScenes;  // those that came from files
    Ref<Scene> _activeScene;

    std::vector<Ref<Component>> _marked;  // a stack, since hooks switch further objects
    std::vector<Ref<Component>> _starting;
    std::array<std::vector<Ref<Component>>, Component::FrameHookCount> _hooked;
    std::vector<Doomed> _doomed;
    std::uint64_t _componentsMade = 0;
};

inline Global<SceneGraph> sceneGraph;

}  // namespace Platform
