#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/async/task.h"
#include "platform/scene/component.h"

namespace Platform {

/// A set of root objects that are loaded and unloaded together.
class Scene final : public Object {
public:
    const std::string& Name() const { return _name; }

    /// Valid until the hierarchy changes.
    std::span<Transform* const> Roots() const { return _roots; }

private:
    friend class SceneGraph;

    std::string _name;
    std::vector<Transform*> _roots;
};

namespace Scenes {

/// The scene that new objects join.
Scene& Active();
void SetActive(Scene& scene);

/// An empty scene made at run time.
Ref<Scene> Create(std::string name);

Ref<Scene> Find(std::string_view name);

/// The name of the scene at that place in the engine's settings; throws for an index without one.
std::string NameOf(int buildIndex);

/// Adds the scene "Scenes/<name>" to those loaded, in the next frame. Fails when the file is missing or malformed.
Task<Ref<Scene>> Load(std::string name);
Task<Ref<Scene>> Load(int buildIndex);

/// Destroys a scene and its objects at the end of the frame. Fails when it is not loaded.
Task<> Unload(std::string name);
Task<> Unload(int buildIndex);

/// Every component of every loaded scene that `accept` takes, in order of creation.
std::vector<Ref<Component>> FindComponents(const std::function<bool(const Component&)>& accept,
                                           Search search = Search::ActiveOnly);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
    const auto isMatch = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    std::vector<Ref<T>> found;
    for (const Ref<Component>& component : FindComponents(isMatch, search)) found.push_back(component.As<T>());
    return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::ActiveOnly) {
    const std::vector<Ref<T>> found = FindAll<T>(search);
    return found.empty() ? Ref<T>{} : found.front();
}

/// Calls `visit` for every object of every loaded scene, parents first.
void ForEachObject(const std::function<void(SceneObject&)>& visit);

}  // namespace Scenes

/// A new object with one component that survives scene loads: the home of a service.
template <class T>
Ref<T> CreatePersistent(std::string name) {
    const Ref<SceneObject> host = SceneObject::Create(std::move(name));
    host->KeepAcrossScenes();
    return host->AddComponent<T>();
}

}  // namespace Platform
