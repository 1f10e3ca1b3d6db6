#pragma once

#include "platform/platform.h"

/// Adds scenes to those loaded, and removes them. A scene that has loaded becomes the active one.
/// What the engine refuses fails the task.
namespace Ravelmark::SceneLoading {

Platform::Task<> LoadingSceneByIndex(int index);
Platform::Task<> UnloadingSceneByIndex(int index);
Platform::Task<> LoadingSceneByName(std::string name);
Platform::Task<> UnloadingSceneByName(std::string name);
Platform::Task<> LoadingMainMenu();
Platform::Task<> UnloadingMainMenu();

}  // namespace Ravelmark::SceneLoading
