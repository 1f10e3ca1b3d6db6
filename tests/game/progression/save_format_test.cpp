/*
 * Tests the save format in both directions: sample files must decode to known contents, those
 * contents must encode to the same bytes, and unsound input must end in Nrbf::FormatError. Samples
 * holds the expected contents of the fixture folders. Altered input comes mainly from two helpers:
 * Replaced patches the bytes of a valid sample, and TrackOf builds a graph whose size and capacity
 * need not agree.
 */
#include "game/progression/storage/nrbf.h"
#include "game/progression/storage/saved_classes.h"
#include "tests/game/progression/progression_test.h"

using namespace SaveFormat;
using enum CharacterTypes;
using Bytes = Storage::Bytes;

namespace {

/// The weapons in the order of their numbers, at these levels.
WeaponRecords Weapons(std::initializer_list<int> levels) {
    WeaponRecords records;
    // The key is worked out before the subscript inserts the entry, so the keys run 1, 2, 3.
    // Weapons({2, 0}) puts weapon 1 at level 2 and weapon 2 at 0.
    for (const int level : levels) records[static_cast<WeaponType>(records.size() + 1)].CurrentLevel = level;
    return records;
}

std::shared_ptr<BaseReward> Coins(int count) { return std::make_shared<CoinsReward>(count); }

std::shared_ptr<BaseReward> Chest(int rolled) {
    return std::make_shared<ChestReward>(std::vector<BaseChestLoot>{{ChestLoot::Coins, 150, 300, rolled}});
}

// Marks the given reward itself and returns the same pointer, with no copy made.
std::shared_ptr<BaseReward> Claimed(std::shared_ptr<BaseReward> reward) {
    reward->IsCompleted = true;
    return reward;
}

// What the three files of one fixture folder contain; a member left out means an empty collection.
struct SampleFolder {
    std::string name;
    CharacterLevels characters;
    WeaponRecords weapons;
    RewardList rewards;
};

std::vector<SampleFolder> Samples() {
    return {{"empty"},
            {"new_player",
             {{DarkElf, 1}},
             Weapons({1, 1, 0, 0, 0, 0, 0, 0, 0}),
             {Coins(150), Chest(225), std::make_shared<WeaponReward>(WeaponType::Wep_Sword_14)}},
            {"veteran",
             {{DarkElf, 7}, {Baird, 2}, {Witch, 0}, {AncientWarrior, 11}},
             Weapons({4, 2, 0, 9, 1, 0, 3, 0, 0}),
             {Claimed(Coins(175)), Claimed(Chest(150)), Chest(295), std::make_shared<CharacterReward>(Baird)}},
            {"stale_tail", {{DarkElf, 3}}, Weapons({2, 0}), {Coins(175), std::make_shared<BattleModeReward>()}}};
}

auto Levels(const WeaponRecords& records) {
    std::vector<std::pair<WeaponType, int>> levels;
    for (const auto& [type, record] : records) levels.emplace_back(type, record.CurrentLevel);
    return levels;
}

// Changes the first occurrence only. The pattern's chars are turned into unsigned bytes, because a
// signed char of 0xff would not equal the byte 255. A missing pattern is reported, so a case
// cannot run on unpatched data unnoticed.
Bytes Replaced(Bytes bytes, std::string_view before, std::string_view after) {
    const auto found = std::ranges::search(bytes, before, {}, {}, [](char byte) { return std::uint8_t(byte); });
    EXPECT_FALSE(found.empty()) << before;
    bytes.insert(bytes.erase(found.begin(), found.end()), after.begin(), after.end());
    return bytes;
}

/// A list of rewards as the game itself would never write it.
Bytes TrackOf(int size, int capacity, const std::function<std::vector<Nrbf::Value>(Nrbf::Graph&)>& items) {
    const SavedClasses& classes = SavedClasses::Get();
    Nrbf::Graph graph;
    const Nrbf::Value array = graph.AddArray(classes.Reward, items(graph), capacity);
    // The list keeps its size apart from the array, so the two can be made to contradict each
    // other.
    graph.Root = graph.AddInstance(classes.RewardList, {array, Nrbf::Value::Int32(size), Nrbf::Value::Int32(77)});
    return Nrbf::Write(graph);
}

TEST(SaveFormatTest, TheSamplesLoadToTheirContents) {
    for (const SampleFolder& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        EXPECT_EQ(Decode<CharacterLevels>(Sample(sample.name + "/CharactersData")), sample.characters);
        EXPECT_EQ(Levels(Decode<WeaponRecords>(Sample(sample.name + "/WeaponData"))), Levels(sample.weapons));
        // Compared as text, since equality of shared pointers would compare addresses.
        EXPECT_EQ(Listed(Decode<RewardList>(Sample(sample.name + "/Reward"))), Listed(sample.rewards));
    }
}

TEST(SaveFormatTest, WritesTheSamplesByteForByteAndEveryShorterPieceIsRefused) {
    const auto check = [&]<class Root>(const std::string& file, const Root& root) {
        SCOPED_TRACE(file);
        const Bytes written = Encode(root);
        Bytes sample = Sample(file);
        // Cuts the sample at every length short of the whole. A piece shorter than the encoded
        // data must throw. Longer pieces arise just for stale_tail, where leftover bytes follow
        // the data; decoding must ignore them.
        for (std::size_t size = 0; size < sample.size(); ++size) {
            const Bytes piece(sample.begin(), sample.begin() + size);
            if (size < written.size()) {
                ASSERT_THROW(Decode<Root>(piece), Nrbf::FormatError) << size;
            } else {
                ASSERT_EQ(Encode(Decode<Root>(piece)), written) << size;
            }
        }
        if (file.starts_with("stale_tail")) sample.resize(written.size());
        EXPECT_EQ(written, sample);
    };
    for (const SampleFolder& sample : Samples()) {
        check(sample.name + "/CharactersData", sample.characters);
        check(sample.name + "/WeaponData", sample.weapons);
        check(sample.name + "/Reward", sample.rewards);
    }
}

TEST(SaveFormatTest, TakesRepeatedReferencesAnyCapacityAndOtherRuntimesNames) {
    // Both entries refer to one instance, which must decode to one shared object. The capacity
    // claims the largest int, so it must not be taken as an amount to allocate.
    const RewardList twice = Decode<RewardList>(TrackOf(2, std::numeric_limits<int>::max(), [](Nrbf::Graph& graph) {
        const Nrbf::Value mode = graph.AddInstance(SavedClasses::Get().BattleModeReward, {Nrbf::Value::Boolean(true)});
        return std::vector{mode, mode};
    }));
    EXPECT_EQ(Listed(twice), "BattleMode*, BattleMode*");
    EXPECT_EQ(twice[0], twice[1]);

    const Bytes otherVersion = Replaced(Sample("new_player/CharactersData"), "Version=4.0.0.0", "Version=2.0.5.0");
    EXPECT_EQ(Decode<CharacterLevels>(otherVersion).size(), 1u);
}

TEST(SaveFormatTest, RefusesWhatIsNotASoundGraphOfTheKnownClasses) {
    using namespace std::string_view_literals;
    const Bytes track = Sample("new_player/Reward");
    const auto none = [](Nrbf::Graph&) { return std::vector<Nrbf::Value>(); };
    // The swapped names keep their length, so the length prefixes still hold. Patterns with zero
    // bytes are sv literals, as a plain literal would end at the first zero. In the last case the
    // literal is split before CoinsReward, because its C is a hex digit and would join the escape.
    const std::pair<const char*, Bytes> cases[] = {
        {"another file's root", Sample("veteran/WeaponData")},
        {"a null entry", Encode(RewardList{Coins(1), nullptr, Coins(2)})},
        {"a chest without loot", Encode(RewardList{std::make_shared<ChestReward>()})},
        {"a size beyond the capacity", TrackOf(2'000'000'000, 4, none)},
        {"a negative size", TrackOf(-1, 4, none)},
        {"an unknown class", Replaced(track, "CoinsReward", "CoinsPayday")},
        {"a foreign library", Replaced(track, "ERavelmark.Game", "ESomebodys.Game")},
        {"an unknown member", Replaced(track, "MinCount", "MidCount")},
        {"a dangling reference", Replaced(track, "\x09\x05\0\0\0"sv, "\x09\x63\0\0\0"sv)},
        {"a list that holds itself", Replaced(track, "\x09\x05\0\0\0"sv, "\x09\x01\0\0\0"sv)},
        {"too many nulls", Replaced(track, "\x0d\x03"sv, "\x0e\xff\xff\xff\x7f"sv)},
        {"an endless name", Replaced(track,
                                     "\x0b"
                                     "CoinsReward",
                                     "\xff\xff\xff\xff\x07")},
    };
    for (const auto& [fault, bytes] : cases) EXPECT_THROW(Decode<RewardList>(bytes), Nrbf::FormatError) << fault;
}

TEST(SaveFormatTest, RefusesNestingThatWouldExhaustTheStack) {
    using namespace std::string_view_literals;
    const Bytes empty = Sample("empty/Reward");
    std::string nested;
    for (int depth = 0; depth < 15'000; ++depth) nested += "\x01\x07\0\0\0\x01\0\0\0"sv;  // a list as a list's items
    const auto decode = [&] { Decode<RewardList>(Replaced(empty, "\x09\x03\0\0\0"sv, nested)); };
    // The message is checked too, because the nested data is also incomplete and could be refused
    // for another reason.
    EXPECT_THAT(decode, testing::ThrowsMessage<Nrbf::FormatError>(testing::HasSubstr("nested")));
}

}  // namespace
