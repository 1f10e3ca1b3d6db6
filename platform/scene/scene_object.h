#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/resources/fields.h"
#include "platform/scene/transform.h"

namespace Platform {

class Component;
class Scene;

/// Whether a search takes in objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// A named node of a scene, which owns its transform, its components and its children.
class SceneObject final : public Object {
public:
    /// A new, active object: a child of `parent` on its layer, or else a root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    /// The object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }

    /// Switched on, as all its ancestors are. Never true in a template.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    Transform& GetTransform() const { return _transform; }

    /// Empty for a template.
    Ref<Scene> GetScene() const;

    /// Makes the object a root of that scene.
    void MoveToScene(Scene& scene);

    /// Makes the object a root of the scene that is never unloaded.
    void KeepAcrossScenes();

    /// The component wakes at once if the object is active.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&Attach(ComponentTypeOf<T>()));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of a type or interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return {};
    }

    /// Calls `visit(T&)` for each component of a type or interface; allocates nothing.
    template <class T, class Visit>
    void ForEachComponent(Visit&& visit) const {
        for (std::size_t index = 0; index < _components.size(); ++index) {
            if (T* match = dynamic_cast<T*>(_components[index].get())) visit(*match);
        }
    }

    /// The same over this object and its descendants, parents first.
    template <class T, class Visit>
    void ForEachComponentInChildren(Visit&& visit, Search search = Search::ActiveOnly) const {
        ForEachComponent<T>(visit);
        for (std::size_t index = 0; index < _transform._children.size(); ++index) {
            const SceneObject& child = _transform._children[index]->_object;
            if (child._activeSelf || search == Search::IncludeInactive) {
                child.ForEachComponentInChildren<T>(visit, search);
            }
        }
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        ForEachComponentInChildren<T>([&](T& match) { found.emplace_back(&match); }, search);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> first;
        ForEachComponentInChildren<T>([&](T& match) { first = first ? first : &match; }, search);
        return first;
    }

    /// The nearest one on this object or its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Transform* node = &_transform; node; node = node->_parent) {
            if (Ref<T> match = node->_object.GetComponent<T>()) return match;
        }
        return {};
    }

private:
    friend class SceneGraph;

    explicit SceneObject(std::string name);

    Component& Attach(const ComponentType& type);

    std::string _name;
    mutable Transform _transform{*this};
    std::vector<std::unique_ptr<Component>> _components;
    Scene* _scene = nullptr;
    int _layer = 0;
    bool _activeSelf = true;
    bool _active = false;
    bool _dying = false;
};

/// Copies any object, dormant or live, with its described fields; the copy's inner references point at the copy.
/// The copy has the source's local placement under `parent`, or is a root of the active scene.
Ref<SceneObject> Instantiate(const SceneObject& source, Ref<Transform> parent = {});

/// Destroys the object at the end of the frame, or of the frame `delay` seconds from now. Nothing for a dead one.
void Destroy(Ref<SceneObject> object, float delay = 0.0f);

}  // namespace Platform
