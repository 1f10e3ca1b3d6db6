/*
 * Creates, copies, moves and switches scene objects, and hands each change of the hierarchy to the
 * shared sceneGraph. New objects and copies start dormant and are then spawned under a parent or
 * none. A change of scene or of the object's own switch ends in RefreshActivity.
 */
#include "platform/scene/scene_object.h"

#include "platform/core/time.h"
#include "platform/scene/scene_graph_private.h"

namespace Platform {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() {
    Expire();
    // Components go last to first, and each leaves the list before it is destroyed, so its
    // destructor does not find it in Components().
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
    SceneObject& object = sceneGraph->CreateDormant(std::move(name));
    // Set before Spawn, so whatever runs during spawning already finds the parent's layer.
    if (parent) object._layer = parent->GetObject()._layer;
    sceneGraph->Spawn(object, parent.Get());
    return &object;
}

void SceneObject::SetLayerRecursively(int layer) {
    _layer = layer;
    for (Transform* child : _transform.Children()) child->GetObject().SetLayerRecursively(layer);
}

void SceneObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    sceneGraph->RefreshActivity(*this);
}

Ref<Scene> SceneObject::GetScene() const { return _scene; }

void SceneObject::MoveToScene(Scene& scene) {
    // Detaches first, keeping the world placement, so even a child already in that scene ends as a
    // root of it.
    _transform.SetParent({});
    if (_scene == &scene) return;
    sceneGraph->Link(*this, nullptr, &scene);
    sceneGraph->RefreshActivity(*this);
}

void SceneObject::KeepAcrossScenes() { MoveToScene(sceneGraph->PersistentScene()); }

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = sceneGraph->Attach(*this, type);
    sceneGraph->Reconcile(component);
    return component;
}

Ref<SceneObject> Instantiate(const SceneObject& source, Ref<Transform> parent) {
    SceneObject& copy = sceneGraph->CopyDormant(source);
    sceneGraph->Spawn(copy, parent.Get());
    return &copy;
}

void Destroy(Ref<SceneObject> object, float delay) { sceneGraph->DestroyLater(object, Time::Now() + delay); }

}  // namespace Platform
