/*
 * Prepares the game around the loading of the first scene: saved progress is read before it, so
 * that the scene's objects can find it ready, and the tween capacities and frame rate are set
 * after it.
 */
#include "game/screens/startup/entry_point.h"

#include "game/progression/characters/character_manager.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/profile/player_data.h"
#include "game/progression/rewards/reward_controller.h"
#include "game/progression/weapons/weapon_manager.h"
#include "platform/engine/application.h"
#include "platform/tween/tweens.h"

using namespace Platform;

namespace EntryPoint {
namespace {

// Both capacities are plain integers passed side by side, tweens first, so swapping them would
// still compile.
constexpr int TweenCapacity = 500;
constexpr int SequenceCapacity = 125;
constexpr int FrameRate = 60;

}  // namespace

void SubsystemRegistration() { Tweens::Clear(); }

void BeforeSceneLoad() {
    PlayerData::Init();
    Ravelmark::Gameplay::Meta::GlobalLevel::Init();
    CharacterManager::LoadData();
    WeaponManager::Load();
    RewardController::Load();
}

void AfterSceneLoad() {
    Tweens::SetCapacity(TweenCapacity, SequenceCapacity);
    Application::SetTargetFrameRate(FrameRate);
}

}  // namespace EntryPoint
