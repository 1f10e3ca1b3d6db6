#pragma once

#include "game/progression/characters/character_manager.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/profile/player_data.h"
#include "game/progression/rewards/reward_controller.h"
#include "game/progression/weapons/weapon_manager.h"

/// Loads the saved state as the game's start-up does: for tests of the layers below the screens.
inline void LoadProgression() {
    PlayerData::Init();
    Ravelmark::Gameplay::Meta::GlobalLevel::Init();
    CharacterManager::LoadData();
    WeaponManager::Load();
    RewardController::Load();
}
