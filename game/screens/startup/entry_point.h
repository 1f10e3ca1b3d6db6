#pragma once

/// The game's own start-up hooks, one for each phase.
namespace EntryPoint {

void SubsystemRegistration();
/// Loads everything that is saved about the player.
void BeforeSceneLoad();
void AfterSceneLoad();

}  // namespace EntryPoint
