/*
 * Rebuilds the game's collections from stored bytes. Nrbf::Read first yields a graph of known
 * classes; the code here then walks it from the root, checking the class of each object before
 * using its members by position. Both dictionaries share DecodeDictionary and differ in how a
 * value is read, while RewardDecoder handles the reward list. Content that does not fit throws a
 * FormatError, so no partly filled collection is returned.
 */
#include <map>

#include "game/progression/storage/save_format.h"
#include "game/progression/storage/saved_classes.h"

namespace SaveFormat {
namespace {

using Nrbf::FormatError;
using Nrbf::Graph;
using Nrbf::Value;

// Far above anything the game writes. Many chests can refer to one list of loot, so a small file could otherwise
// unfold into a great many.
constexpr std::size_t MaxLoots = 16'384;

// Reading with the classes of SavedClasses lets later checks compare against the same objects by
// address.
Graph ReadGraph(std::span<const std::uint8_t> bytes) { return Nrbf::Read(bytes, SavedClasses::Get().All()); }

template <class Enum>
Enum ReadEnum(const Graph& graph, Value value, const Nrbf::Class& type) {
    // An enum is stored as an instance of its own class, with the number as its first member.
    return static_cast<Enum>(graph.MembersOf(value, type)[0].AsInt32());
}

std::span<const Value> ListItems(const Graph& graph, Value list, const Nrbf::Class& listType,
                                 const Nrbf::Class& itemType) {
    // Positions in the member order of the list class; the encoder fills them in the same order.
    enum { Items, Size };
    const auto members = graph.MembersOf(list, listType);
    const Nrbf::Object& array = graph.Array(members[Items], itemType);
    const std::int32_t size = members[Size].AsInt32();
    // The array is as long as the list's capacity, so it may exceed the size: three items in an
    // array of four are fine.
    if (size < 0 || size > array.Length) throw FormatError("a list's size does not fit its capacity");
    // Values ends at the first null, so a size beyond it means a gap among the used entries. Size
    // 3 with a null in second place leaves one value and throws.
    if (size > std::ssize(array.Values)) throw FormatError("a list has a null entry");
    // The span points into the graph, which must outlive it.
    return std::span(array.Values).first(static_cast<std::size_t>(size));
}

template <class Map>
Map DecodeDictionary(std::span<const std::uint8_t> bytes, const DictionaryClasses& classes, auto readValue) {
    enum { Version, Comparer, HashSize, KeyValuePairs };
    using Key = Map::Entry::first_type;

    const Graph graph = ReadGraph(bytes);
    const auto members = graph.MembersOf(graph.Root, classes.Dictionary);
    Map map;
    // An empty dictionary is stored without its entry array, and the omitted member reads as null.
    if (members[HashSize].AsInt32() == 0 && members[KeyValuePairs].Holds == Value::Kind::Null) return map;

    const Nrbf::Object& entries = graph.Array(members[KeyValuePairs], classes.Entry);
    // Unlike a list, a dictionary has no spare room in its array, so any null at all is an error.
    if (entries.Length != std::ssize(entries.Values)) throw FormatError("a dictionary has a null entry");
    for (const Value entry : entries.Values) {
        const auto pair = graph.MembersOf(entry, classes.Entry);
        if (!map.TryAdd(ReadEnum<Key>(graph, pair[0], classes.Key), readValue(graph, pair[1]))) {
            throw FormatError("a dictionary holds a key twice");
        }
    }
    return map;
}

// Keeps the graph for as long as spans and references into it are in use.
class RewardDecoder {
public:
    explicit RewardDecoder(std::span<const std::uint8_t> bytes) : _graph(ReadGraph(bytes)) {}

    RewardList ReadList() {
        std::map<std::int32_t, std::shared_ptr<BaseReward>> byObject;  // repeated references share one reward
        RewardList rewards;
        for (const Value item : ListItems(_graph, _graph.Root, _classes.RewardList, _classes.Reward)) {
            const Nrbf::Object& object = _graph.Instance(item);
            // Item numbers are object indexes, so equal numbers mean the same stored reward. A new
            // entry starts as a null pointer, which marks a reward not yet read.
            std::shared_ptr<BaseReward>& reward = byObject[item.Number];
            if (!reward) {
                reward = ReadReward(object);
                // The completion flag is the last member of each reward class, whatever precedes
                // it. ReadReward has refused other classes by now.
                reward->IsCompleted = object.Values.back().AsBoolean();
            }
            rewards.push_back(reward);
        }
        return rewards;
    }

private:
    std::shared_ptr<BaseReward> ReadReward(const Nrbf::Object& object) {
        const std::vector<Value>& members = object.Values;
        if (object.Type == &_classes.CoinsReward) return std::make_shared<CoinsReward>(members[0].AsInt32());
        if (object.Type == &_classes.ChestReward) return std::make_shared<ChestReward>(ReadLoots(members[0]));
        if (object.Type == &_classes.WeaponReward) {
            return std::make_shared<WeaponReward>(ReadEnum<WeaponType>(_graph, members[0], _classes.WeaponType));
        }
        if (object.Type == &_classes.CharacterReward) {
            return std::make_shared<CharacterReward>(
                ReadEnum<CharacterTypes>(_graph, members[0], _classes.CharacterType));
        }
        if (object.Type == &_classes.BattleModeReward) return std::make_shared<BattleModeReward>();
        throw FormatError("expected a reward, found " + object.Type->Name);
    }

    std::vector<BaseChestLoot> ReadLoots(Value list) {
        const auto items = ListItems(_graph, list, _classes.LootList, _classes.Loot);
        if (items.empty()) throw FormatError("a chest has no loot");
        // The count runs over the whole file and is checked before anything is built. A list
        // shared by several chests counts once for each: 16 chests with one list of 1,025 make
        // 16,400 and throw.
        _lootCount += items.size();
        if (_lootCount > MaxLoots) throw FormatError("too much loot");

        std::vector<BaseChestLoot> loots;
        for (const Value item : items) {
            const auto members = _graph.MembersOf(item, _classes.Loot);
            loots.push_back({.Loot = ReadEnum<ChestLoot>(_graph, members[0], _classes.LootType),
                             .MinCount = members[1].AsInt32(),
                             .MaxCount = members[2].AsInt32(),
                             .Count = members[3].AsInt32()});
        }
        return loots;
    }

    const SavedClasses& _classes = SavedClasses::Get();
    Graph _graph;
    std::size_t _lootCount = 0;
};

}  // namespace

template <>
CharacterLevels Decode<CharacterLevels>(std::span<const std::uint8_t> bytes) {
    return DecodeDictionary<CharacterLevels>(bytes, SavedClasses::Get().Characters,
                                             [](const Graph&, Value level) { return level.AsInt32(); });
}

template <>
WeaponRecords Decode<WeaponRecords>(std::span<const std::uint8_t> bytes) {
    return DecodeDictionary<WeaponRecords>(bytes, SavedClasses::Get().Weapons, [](const Graph& graph, Value stored) {
        Ravelmark::Gameplay::WeaponData record;
        // The other fields keep the defaults of WeaponData, as the file holds none of them.
        record.CurrentLevel = graph.MembersOf(stored, SavedClasses::Get().WeaponData)[0].AsInt32();
        return record;
    });
}

template <>
RewardList Decode<RewardList>(std::span<const std::uint8_t> bytes) {
    return RewardDecoder(bytes).ReadList();
}

}  // namespace SaveFormat
