/*
 * Owns the objects and scenes and keeps the hierarchy between them. An object is made or copied
 * dormant, Link gives it a parent or a scene, and a refresh of activity then runs its hooks. A
 * child's scene is its parent's, so a change passes down the tree, and only parentless objects
 * stand among a scene's roots.
 */
#include "platform/scene/scene_graph_private.h"

namespace Platform {
namespace {

/// Most removals are of a recent addition.
void EraseFromBack(std::vector<Transform*>& list, Transform* item) {
    // The item must be in the list. The base of a reverse iterator lies one past its element,
    // hence the step: for B in A, B, C the base would be C.
    list.erase(std::next(std::find(list.rbegin(), list.rend(), item)).base());
}

}  // namespace

// PersistentScene returns the first scene, so this one must be made before others.
SceneGraph::SceneGraph() { CreateScene("Persistent"); }

SceneGraph::~SceneGraph() {
    while (!_objects.empty()) Free(*_objects.begin()->second);
}

SceneObject& SceneGraph::CreateDormant(std::string name) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject& created = *object;
    _objects.emplace(&created, std::move(object));
    return created;
}

// Copies in two passes: the first builds the tree and notes the copy of each original, the second
// redirects references. One from a child to its own root then points to the new root, while one to
// an object outside the tree stays as it was.
SceneObject& SceneGraph::CopyDormant(const SceneObject& source) {
    std::unordered_map<const Object*, Object*> copies;
    const auto copyTree = [&](const auto& recurse, const SceneObject& from) -> SceneObject& {
        SceneObject& to = CreateDormant(from._name);
        to._layer = from._layer;
        to._activeSelf = from._activeSelf;
        to._transform._position = from._transform._position;
        to._transform._rotation = from._transform._rotation;
        to._transform._scale = from._transform._scale;
        copies[&from] = &to;
        copies[&from._transform] = &to._transform;
        for (const auto& component : from._components) {
            Component& copy = Attach(to, *component->_type);
            copy._enabled = component->_enabled;
            copies[component.get()] = &copy;
            for (const Field& field : copy._type->fields) {
                // The cast gives the start of the whole object, which can differ from the address
                // of its Component base.
                field.type->copy(field.locate(dynamic_cast<void*>(&copy)),
                                 field.locate(dynamic_cast<void*>(component.get())));
            }
        }
        for (const Transform* child : from._transform._children) {
            Link(recurse(recurse, child->_object), &to._transform, nullptr);
        }
        return to;
    };
    SceneObject& root = copyTree(copyTree, source);

    const RefVisitor toCopy = [&](Object* target) {
        const auto found = copies.find(target);
        return found == copies.end() ? target : found->second;
    };
    root.ForEachComponentInChildren<Component>(
        [&](Component& copy) { VisitRefs(copy._type->fields, dynamic_cast<void*>(&copy), toCopy); },
        Search::IncludeInactive);
    return root;
}

Component& SceneGraph::Attach(SceneObject& object, const ComponentType& type) {
    if (!type.create) throw std::invalid_argument(TypeName(type.id) + " is abstract");
    Component& component = *object._components.emplace_back(type.create());
    component._object = &object;
    component._type = &type;
    component._creationOrder = ++_componentsMade;
    return component;
}

// Children go first, from the back; each leaves the list through Link, which ends the loop.
void SceneGraph::Free(SceneObject& root) {
    while (!root._transform._children.empty()) Free(root._transform._children.back()->_object);
    Link(root, nullptr, nullptr);
    const auto node = _objects.extract(&root);  // destroyed outside the map: that may free templates in turn
}

void SceneGraph::Link(SceneObject& object, Transform* parent, Scene* scene) {
    Transform& transform = object._transform;
    // A child also has a scene but is not among its roots, so the parent is checked first.
    if (transform._parent) {
        EraseFromBack(transform._parent->_children, &transform);
    } else if (object._scene) {
        EraseFromBack(object._scene->_roots, &transform);
    }

    transform._parent = parent;
    if (parent) {
        parent->_children.push_back(&transform);
    } else if (scene) {
        scene->_roots.push_back(&transform);
    }
    AssignScene(object, parent ? parent->_object._scene : scene);
    transform.Invalidate();
}

void SceneGraph::AssignScene(SceneObject& object, Scene* scene) {
    // A tree shares one scene, so an equal one here needs no look at the children.
    if (object._scene == scene) return;
    object._scene = scene;
    for (Transform* child : object._transform._children) AssignScene(child->_object, scene);
}

void SceneGraph::Spawn(SceneObject& object, Transform* parent) {
    Link(object, parent, &ActiveScene());
    RefreshActivity(object);
}

Scene& SceneGraph::SpawnScene(std::string name, SceneObject& container) {
    Scene& scene = CreateScene(std::move(name));
    _loadedScenes.emplace_back(&scene);
    // Walks a copy, because Link takes each root out of the container's list. The container must
    // be empty before it is freed, or its children would go with it.
    for (Transform* root : std::vector(container._transform._children)) Link(root->_object, nullptr, &scene);
    Free(container);

    const std::size_t first = _marked.size();
    // Marking comes before any hook, so the first component to wake already sees which other roots
    // are active.
    for (Transform* root : scene._roots) MarkActivity(root->_object);
    ReconcileMarked(first);
    return scene;
}

Scene& SceneGraph::CreateScene(std::string name) {
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>());
    scene._name = std::move(name);
    return scene;
}

Scene& SceneGraph::ActiveScene() {
    if (_activeScene) return *_activeScene;
    // With A and then B loaded and none chosen, B is active; once B is gone, A is.
    return _loadedScenes.empty() ? PersistentScene() : *_loadedScenes.back();
}

}  // namespace Platform
