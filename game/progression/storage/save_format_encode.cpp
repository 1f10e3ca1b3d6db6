/*
 * Turns the game's collections into a graph and passes it to Nrbf::Write. Everything is built from
 * the inside out, because a holder needs the indexes of its parts: enums and entries first, then
 * the array, then the list or dictionary that becomes the root. Values are placed by position, so
 * their order must match both the member order in SavedClasses and the positions the decoder
 * reads.
 */
#include <algorithm>
#include <bit>
#include <map>

#include "game/progression/storage/save_format.h"
#include "game/progression/storage/saved_classes.h"

// Capacities, bucket counts and change counters are written as if each entry had been added once to a new collection.
namespace SaveFormat {
namespace {

using Nrbf::Graph;
using Nrbf::Value;

std::int32_t ListCapacity(std::size_t size) {
    constexpr std::size_t FirstCapacity = 4;
    // Room starts at four and doubles when full: three items give 4, five give 8, nine give 16.
    return size == 0 ? 0 : static_cast<std::int32_t>(std::max(FirstCapacity, std::bit_ceil(size)));
}

// Trial division up to the square root. It would also accept 0 and 1, but BucketCount never asks
// about anything below 6.
bool IsPrime(std::int32_t number) {
    for (std::int32_t divisor = 2; divisor * divisor <= number; ++divisor) {
        if (number % divisor == 0) return false;
    }
    return true;
}

std::int32_t BucketCount(std::int32_t size) {
    constexpr std::int32_t FirstBucketCount = 3;
    std::int32_t buckets = size == 0 ? 0 : FirstBucketCount;
    // Each growth step doubles the count and moves up to the next prime. For ten entries, 3
    // becomes 6 and then 7, which is still too few; 14 then moves up to 17.
    while (buckets < size) {
        buckets *= 2;
        while (!IsPrime(buckets)) ++buckets;
    }
    return buckets;
}

Value AddEnum(Graph& graph, const Nrbf::Class& type, auto value) {
    return graph.AddInstance(type, {Value::Int32(static_cast<std::int32_t>(value))});
}

Value AddList(Graph& graph, const Nrbf::Class& listType, const Nrbf::Class& itemType, std::vector<Value> items) {
    // Size and capacity are taken before the items are moved away.
    const Value size = Value::Int32(static_cast<std::int32_t>(items.size()));
    const std::int32_t capacity = ListCapacity(items.size());
    // The last value is the change counter, which equals the size when each item was added once.
    return graph.AddInstance(listType, {graph.AddArray(itemType, std::move(items), capacity), size, size});
}

std::vector<std::uint8_t> EncodeDictionary(const DictionaryClasses& classes, const auto& map, auto addValue) {
    Graph graph;
    std::vector<Value> entries;
    for (const auto& [key, value] : map) {
        // Key and value sit in an entry object of their own, which the array below refers to.
        entries.push_back(graph.AddInstance(classes.Entry, {AddEnum(graph, classes.Key, key), addValue(graph, value)}));
    }
    const auto size = static_cast<std::int32_t>(entries.size());
    // In order: the change counter, a comparer without members, and the bucket count. An empty map
    // gets 0 buckets, and the decoder takes that together with the missing array as empty.
    std::vector members{Value::Int32(size), graph.AddInstance(classes.Comparer, {}), Value::Int32(BucketCount(size))};
    // Left out for an empty map instead of being set to null, so the writer declares the class
    // with three members only.
    if (size > 0) members.push_back(graph.AddArray(classes.Entry, std::move(entries), size));
    graph.Root = graph.AddInstance(classes.Dictionary, std::move(members));
    return Nrbf::Write(graph);
}

Value AddLoots(Graph& graph, const std::vector<BaseChestLoot>& loots) {
    const SavedClasses& classes = SavedClasses::Get();
    std::vector<Value> items;
    for (const BaseChestLoot& loot : loots) {
        items.push_back(
            graph.AddInstance(classes.Loot, {AddEnum(graph, classes.LootType, loot.Loot), Value::Int32(loot.MinCount),
                                             Value::Int32(loot.MaxCount), Value::Int32(loot.Count)}));
    }
    return AddList(graph, classes.LootList, classes.Loot, std::move(items));
}

// The casts rely on Type() naming the actual class of the reward. Each case puts the completion
// flag last, where the decoder looks for it.
Value AddReward(Graph& graph, const BaseReward& reward) {
    const SavedClasses& classes = SavedClasses::Get();
    const Value completed = Value::Boolean(reward.IsCompleted);
    switch (reward.Type()) {
        case RewardType::Coins: {
            const int count = static_cast<const CoinsReward&>(reward).Count;
            return graph.AddInstance(classes.CoinsReward, {Value::Int32(count), completed});
        }
        case RewardType::Chest: {
            // The loot list has to be in the graph before the reward that refers to it.
            const Value loots = AddLoots(graph, static_cast<const ChestReward&>(reward).Loots);
            return graph.AddInstance(classes.ChestReward, {loots, completed});
        }
        case RewardType::Weapon: {
            const Value type = AddEnum(graph, classes.WeaponType, static_cast<const WeaponReward&>(reward).WeaponType);
            return graph.AddInstance(classes.WeaponReward, {type, completed});
        }
        case RewardType::Character: {
            const CharacterTypes type = static_cast<const CharacterReward&>(reward).CharacterType;
            return graph.AddInstance(classes.CharacterReward, {AddEnum(graph, classes.CharacterType, type), completed});
        }
        case RewardType::BattleMode: return graph.AddInstance(classes.BattleModeReward, {completed});
    }
    // Reached only by a value without a case above.
    throw std::out_of_range("unknown reward type");
}

}  // namespace

std::vector<std::uint8_t> Encode(const CharacterLevels& levels) {
    return EncodeDictionary(SavedClasses::Get().Characters, levels,
                            [](Graph&, int level) { return Value::Int32(level); });
}

std::vector<std::uint8_t> Encode(const WeaponRecords& records) {
    return EncodeDictionary(SavedClasses::Get().Weapons, records, [](Graph& graph, const auto& record) {
        // Creates one object for each weapon, holding nothing but the level.
        return graph.AddInstance(SavedClasses::Get().WeaponData, {Value::Int32(record.CurrentLevel)});
    });
}

std::vector<std::uint8_t> Encode(const RewardList& rewards) {
    const SavedClasses& classes = SavedClasses::Get();
    Graph graph;
    std::map<const BaseReward*, Value> added;  // a reward that is listed twice stays one reward
    std::vector<Value> items;
    for (const auto& reward : rewards) {
        // Keyed by address: two equal rewards in separate objects stay separate, while one object
        // listed twice yields the same index twice. A null pointer is not dereferenced and keeps
        // the default value of its entry.
        const auto [entry, isFirst] = added.try_emplace(reward.get());
        if (isFirst && reward) entry->second = AddReward(graph, *reward);
        items.push_back(entry->second);
    }
    graph.Root = AddList(graph, classes.RewardList, classes.Reward, std::move(items));
    return Nrbf::Write(graph);
}

}  // namespace SaveFormat
