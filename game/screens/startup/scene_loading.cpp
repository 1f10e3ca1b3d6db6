/*
 * Loads and unloads scenes by index, by name or for the menu; each load ends in
 * `LoadingSceneByName`, which also makes the scene active.
 */
#include "game/screens/startup/scene_loading.h"

using namespace Platform;

namespace Ravelmark::SceneLoading {
namespace {
constexpr const char* MenuScene = "MainMenu";
}

Task<> LoadingSceneByIndex(int index) { co_await LoadingSceneByName(Scenes::NameOf(index)); }

Task<> UnloadingSceneByIndex(int index) { return Scenes::Unload(index); }

Task<> LoadingSceneByName(std::string name) {
    const Ref<Scene> scene = co_await Scenes::Load(std::move(name));
    // Must wait for the load, as the scene to activate is its result.
    Scenes::SetActive(*scene);
}

Task<> UnloadingSceneByName(std::string name) { return Scenes::Unload(std::move(name)); }

Task<> LoadingMainMenu() { return LoadingSceneByName(MenuScene); }

Task<> UnloadingMainMenu() { return UnloadingSceneByName(MenuScene); }

}  // namespace Ravelmark::SceneLoading
