/*
 * Answers scene requests from the scene graph and the engine's settings, which supply the names of
 * layers and scenes. Loading and unloading are coroutines: one reads and spawns a scene a frame
 * later, the other queues its destruction and waits until it is gone. Searches walk down from each
 * scene's roots.
 */
#include "platform/scene/scene.h"

#include "platform/async/waits.h"
#include "platform/engine/settings_private.h"
#include "platform/resources/object_reader_private.h"
#include "platform/scene/scene_graph_private.h"

namespace Platform {

int LayerByName(std::string_view name) {
    const std::vector<std::string>& layers = engineSettings->layers;
    // A repeated name gives its first place; the third layer is number 2.
    const auto found = std::ranges::find(layers, name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

namespace Scenes {
namespace {

void VisitTree(Transform& root, const std::function<void(SceneObject&)>& visit) {
    visit(root.GetObject());
    for (Transform* child : root.Children()) VisitTree(*child, visit);
}

}  // namespace

Scene& Active() { return sceneGraph->ActiveScene(); }

void SetActive(Scene& scene) { sceneGraph->SetActiveScene(scene); }

Ref<Scene> Create(std::string name) { return &sceneGraph->CreateScene(std::move(name)); }

Ref<Scene> Find(std::string_view name) {
    for (const auto& scene : sceneGraph->AllScenes()) {
        if (scene->Name() == name) return scene.get();
    }
    return {};
}

std::string NameOf(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= std::ssize(engineSettings->scenes)) {
        throw std::out_of_range(fmt::format("There is no scene with build index {}", buildIndex));
    }
    return engineSettings->scenes[buildIndex];
}

Task<Ref<Scene>> Load(std::string name) {
    co_await NextFrame();
    // The name is copied, since a move could empty it before ReadScene gets it: the order of
    // evaluating arguments is not fixed. If reading throws, no scene has been added yet.
    co_return &sceneGraph->SpawnScene(name, ReadScene(name));
}

Task<Ref<Scene>> Load(int buildIndex) { co_return co_await Load(NameOf(buildIndex)); }

Task<> Unload(std::string name) {
    const Ref<Scene> scene = Find(name);
    if (!scene || scene == &sceneGraph->PersistentScene()) {
        throw std::invalid_argument(fmt::format("The scene \"{}\" is not loaded", name));
    }
    sceneGraph->DestroyLater(scene, Time::Now());
    co_await WaitUntil([scene] { return !scene; });
}

Task<> Unload(int buildIndex) { co_await Unload(NameOf(buildIndex)); }

std::vector<Ref<Component>> FindComponents(const std::function<bool(const Component&)>& accept, Search search) {
    std::vector<Ref<Component>> found;
    ForEachObject([&](SceneObject& object) {
        // Only the object's activity counts: a disabled component on an active object is still
        // found.
        if (!object.IsActive() && search == Search::ActiveOnly) return;
        for (const auto& component : object.Components()) {
            if (accept(*component)) found.emplace_back(component.get());
        }
    });
    // The walk follows the hierarchy, so creation order has to be restored.
    std::ranges::sort(found, {}, [](const Ref<Component>& component) { return component->CreationOrder(); });
    return found;
}

// The visitor must not add, move or free objects, since the walk holds iterators into the live
// root and child lists.
void ForEachObject(const std::function<void(SceneObject&)>& visit) {
    for (const auto& scene : sceneGraph->AllScenes()) {
        for (Transform* root : scene->Roots()) VisitTree(*root, visit);
    }
}

}  // namespace Scenes
}  // namespace Platform
