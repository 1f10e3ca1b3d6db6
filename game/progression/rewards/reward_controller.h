#pragma once

#include "game/progression/rewards/reward.h"
#include "platform/core/event.h"
#include "platform/core/global.h"
#include "platform/core/maths.h"

/// The reward track of the current global level, whose steps lie evenly along its experience bar, and the rewards of
/// earlier tracks that are still to be claimed.
class RewardController {
public:
    static constexpr std::string_view LevelKey = "RewardLevel";

    /// Raised after each claim.
    static inline Platform::Global<Platform::Event<RewardType>> Received;

    static void Load();
    static void Save();

    /// The global level that `Current` belongs to.
    static int CurrentLevel() { return *_currentLevel; }
    static void SetCurrentLevel(int level);

    static const RewardList& Current() { return *_current; }
    static void SetCurrent(RewardList track) { *_current = std::move(track); }

    /// How many steps of the track the level's progress has reached.
    static int CurrentStep();

    /// The unclaimed rewards among the track's first `step`.
    static RewardList GetListAvailable(int step);

    /// Replaces the track with a new one for that level, and saves it.
    static const RewardList& GetForLevel(int level);

    /// A track with its chests rolled, which is neither stored nor made current.
    static RewardList GenerateForLevel(int level);
    static RewardList GenerateRandomReward();
    static void GenerateChestReward(ChestReward& chest);

    /// Moves on to the track of a higher level. What is unclaimed of the old track, and all of the tracks in between,
    /// becomes `Pending`, and is on disk before the old track is gone.
    static void AdvanceToLevel(int level);

    /// Rewards of earlier tracks, oldest first. Each stays, across launches too, until it is claimed.
    static const RewardList& Pending() { return *_pending; }

    /// Claims a reward: coins and chests pay into the wallet, from that place in the world; the others only announce.
    static void Charge(std::shared_ptr<BaseReward> reward, const Platform::Vector3& position,
                       const Platform::Action& completed = {});

private:
    static void SavePending();

    static inline Platform::Global<int> _currentLevel;
    static inline Platform::Global<RewardList> _current;
    static inline Platform::Global<RewardList> _pending;
};
