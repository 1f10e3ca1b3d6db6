/*
 * Moves rewards from generation through to payment. A level's track comes from RewardConfig or,
 * without an entry there, from random chests, and is saved as the current track. AdvanceToLevel
 * moves what is unclaimed into the pending list, and Charge pays out from either. Load needs
 * GlobalLevel::Init to have run, because it falls back on the global level when no level or track
 * is stored.
 */
#include "game/progression/rewards/reward_controller.h"

#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/profile/currency_manager.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/rewards/reward_config.h"
#include "game/progression/saturating.h"
#include "game/progression/storage/storage.h"
#include "platform/storage/preferences.h"

using namespace Platform;
using Ravelmark::Gameplay::Meta::GlobalLevel;

namespace {

constexpr int ChestsInRandomTrack = 4;

std::string TrackPath() { return Storage::DataFilePath("/Reward"); }
std::string PendingPath() { return Storage::DataFilePath("/PendingReward"); }

// Empty for rewards that only announce something, which is different from paying 0 coins. A chest
// must hold at least one loot: at() throws otherwise, before Charge has changed anything.
std::optional<int> CoinsPaidBy(const BaseReward& reward) {
    if (const auto* coins = dynamic_cast<const CoinsReward*>(&reward)) return coins->Count;
    if (const auto* chest = dynamic_cast<const ChestReward*>(&reward)) return chest->Loots.at(0).Count;
    return std::nullopt;
}

}  // namespace

void RewardController::Load() {
    SetCurrentLevel(Preferences::GetInt(LevelKey, GlobalLevel::Value()));
    if (std::optional<RewardList> track = Storage::Load<RewardList>(TrackPath())) {
        SetCurrent(std::move(*track));
    } else {
        GetForLevel(GlobalLevel::Value());
    }
    *_pending = Storage::Load<RewardList>(PendingPath()).value_or(RewardList());
    // Claimed rewards must not come back as pending after a restart.
    std::erase_if(*_pending, [](const auto& reward) { return reward->IsCompleted; });
}

void RewardController::Save() { Storage::Save(*_current, TrackPath()); }

void RewardController::SavePending() { Storage::Save(*_pending, PendingPath()); }

void RewardController::SetCurrentLevel(int level) {
    if (std::exchange(*_currentLevel, level) != level) Preferences::SetInt(LevelKey, level);
}

int RewardController::CurrentStep() {
    // Without steps the width below would be a division by zero.
    if (_current->empty()) return 0;
    const float stepWidth = 1.0f / static_cast<float>(_current->size());
    // The fraction is dropped: with four steps, a progress of 0.6 is 2.4 widths, so two steps are
    // reached. Progress beyond 1 can give more steps than the track has, which GetListAvailable
    // cuts off at its end.
    return Saturating::Narrow<double>(GlobalLevel::CurrentProgress() / stepWidth);
}

RewardList RewardController::GetListAvailable(int step) {
    RewardList available;
    for (int index = 0; index < step && index < std::ssize(*_current); ++index) {
        if (const auto& reward = (*_current)[index]; !reward->IsCompleted) available.push_back(reward);
    }
    return available;
}

const RewardList& RewardController::GetForLevel(int level) {
    SetCurrent(GenerateForLevel(level));
    Save();
    return Current();
}

RewardList RewardController::GenerateForLevel(int level) {
    const RewardList* configured = RewardConfig::List().Find(level);
    if (!configured) return GenerateRandomReward();
    for (const auto& reward : *configured) {
        if (auto* chest = dynamic_cast<ChestReward*>(reward.get())) GenerateChestReward(*chest);
    }
    // Copies the list of pointers, not the rewards, so the chests rolled above are the ones in the
    // returned track.
    return *configured;
}

RewardList RewardController::GenerateRandomReward() {
    RewardList track;
    for (int count = 0; count < ChestsInRandomTrack; ++count) {
        const std::shared_ptr<ChestReward> chest = RewardConfig::CoinChest();
        GenerateChestReward(*chest);
        track.push_back(chest);
    }
    return track;
}

void RewardController::GenerateChestReward(ChestReward& chest) {
    for (BaseChestLoot& loot : chest.Loots) loot.SetCount();
}

void RewardController::AdvanceToLevel(int level) {
    const auto keep = [](const RewardList& rewards) {
        _pending->insert(_pending->end(), rewards.begin(), rewards.end());
    };
    // The full size as the step count collects every unclaimed reward, including those whose step
    // was not reached.
    keep(GetListAvailable(static_cast<int>(_current->size())));
    // Going from level 2 to 5 adds the tracks of 3 and 4. The clamp keeps a negative stored level
    // from starting the loop far below 1, and the inner max keeps its upper bound from falling
    // under the lower one.
    for (int skipped = std::clamp(CurrentLevel(), 0, std::max(level, 0)) + 1; skipped < level; ++skipped) {
        keep(GenerateForLevel(skipped));
    }
    // Comes before GetForLevel, which overwrites the file that still holds the old track's
    // rewards.
    SavePending();

    GetForLevel(level);
    SetCurrentLevel(level);
    Preferences::Flush();  // under its old level the new track would be handed out a second time
}

// Takes the pointer by value, so the reward outlives its removal from the pending list and any
// change of track made by a callback.
void RewardController::Charge(std::shared_ptr<BaseReward> reward, const Vector3& position, const Action& completed) {
    if (const std::optional<int> coins = CoinsPaidBy(*reward)) {
        AnalyticsEvents::SoftGained("Level progress reward", *coins);
        CurrencyManager::AddCoins(*coins, position);
    }
    // Set before the callbacks run, so a listener that asks for the available rewards no longer
    // finds this one.
    reward->IsCompleted = true;
    // Compares pointers, so a reward of the current track is not found here and the pending file
    // is left alone.
    if (std::erase(*_pending, reward) > 0) SavePending();
    if (completed) completed();
    Received->Raise(reward->Type());
    // Stores the claimed flag of a reward in the track. Running after the callbacks, it writes
    // whichever track is current by then.
    Save();
}
