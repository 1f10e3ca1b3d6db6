/*
 * Holds the hand-made tracks for levels 1 to 4 and makes the coin chests. The chests here start
 * with a count of 0 and are rolled by RewardController, which also makes up random tracks for
 * levels that have no entry.
 */
#include "game/progression/rewards/reward_config.h"

#include "platform/core/global.h"

namespace {

constexpr BaseChestLoot ChestCoins{.Loot = ChestLoot::Coins, .MinCount = 150, .MaxCount = 300};

auto Coins(int count) { return std::make_shared<CoinsReward>(count); }
auto Chest() { return RewardConfig::CoinChest(); }

struct Tracks {
    Platform::OrderedMap<int, RewardList> byLevel{
        {1, {Coins(150), Chest(), std::make_shared<WeaponReward>(WeaponType::Wep_Sword_14)}},
        {2, {Coins(175), Chest(), Chest(), std::make_shared<CharacterReward>(CharacterTypes::Baird)}},
        {3, {Coins(175), Chest(), Chest(), std::make_shared<WeaponReward>(WeaponType::Goblin_Club_01)}},
        {4, {Coins(175), Chest(), Chest(), std::make_shared<BattleModeReward>()}},
    };
};

Platform::Global<Tracks> tracks;

}  // namespace

const Platform::OrderedMap<int, RewardList>& RewardConfig::List() { return tracks->byLevel; }

std::shared_ptr<ChestReward> RewardConfig::CoinChest() {
    // Each call makes a separate chest, so rolling one does not change the amount in another.
    return std::make_shared<ChestReward>(std::vector{ChestCoins});
}
