#pragma once

#include "game/progression/rewards/reward.h"
#include "platform/containers/ordered_map.h"

/// The fixed reward tracks.
class RewardConfig {
public:
    /// By global level. A track holds these very rewards, so rolling and claiming show here too.
    static const Platform::OrderedMap<int, RewardList>& List();

    /// A new chest of coins, not yet rolled.
    static std::shared_ptr<ChestReward> CoinChest();
};
