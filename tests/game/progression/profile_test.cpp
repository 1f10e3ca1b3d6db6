/*
 * Checks the stored profile: the name, the coins and gems, and the experience from which the level
 * is worked out. Changes go in through static functions and are read back through getters, events
 * or a second Launch over the same data. Some amounts lie at the ends of the int range, where
 * results must stop at the limit instead of wrapping.
 */
#include "game/progression/profile/currency_manager.h"
#include "tests/game/progression/progression_test.h"

using namespace Platform;
using namespace Ravelmark::Gameplay::Meta;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::FloatEq;

namespace {

constexpr int Largest = std::numeric_limits<int>::max();
constexpr int Lowest = std::numeric_limits<int>::min();

using ProfileTest = ProgressionTest;

TEST_F(ProfileTest, StartsFreshAndSurvivesARelaunch) {
    Launch();
    EXPECT_FALSE(PlayerData::IsLoggedIn());
    EXPECT_EQ(std::tuple(CurrencyManager::Coins(), CurrencyManager::Gems(), GlobalLevel::Value()),
              std::tuple(100, 10, 1));

    PlayerData::SetName("Аня");
    CurrencyManager::AddCoins(50);
    CurrencyManager::SpendGems(3);
    // Battle Xp is 20 times the argument, here 60. With 240 more the total is 300, halfway through
    // level 3, which spans 200 to 400.
    EXPECT_EQ(GlobalLevel::OnBattleXpGained(3), 60);
    GlobalLevel::AddExperience(240);
    Launch();
    EXPECT_TRUE(PlayerData::IsLoggedIn());
    EXPECT_EQ(PlayerData::Name(), "Аня");
    EXPECT_EQ(std::tuple(CurrencyManager::Coins(), CurrencyManager::Gems(), GlobalLevel::Value()),
              std::tuple(150, 7, 3));
    EXPECT_EQ(GlobalLevel::CurrentProgress(), 0.5f);
}

TEST_F(ProfileTest, LevelsDoubleInLengthUpToTheTwentieth) {
    // Level 2 starts at 100, and the start doubles with each level after it, up to 100 * 2^18 =
    // 26,214,400 for level 20. Anything higher stays at 20, and negative experience counts as
    // level 1.
    const std::pair<int, int> cases[] = {{Lowest, 1}, {99, 1},          {100, 2},         {199, 2},
                                         {200, 3},    {26'214'399, 19}, {26'214'400, 20}, {Largest, 20}};
    for (const auto& [experience, level] : cases) EXPECT_EQ(GlobalLevel::GetLevel(experience), level) << experience;
    EXPECT_THAT(GlobalLevel::GetExperienceRange(1), FieldsAre(0, 100));
    EXPECT_THAT(GlobalLevel::GetExperienceRange(20), FieldsAre(26'214'400, 52'428'800));
}

TEST_F(ProfileTest, ALevelUpReportsProgressInTheOldLevelAndInTheNew) {
    Launch({{"GlobalExperience", 70}});
    std::vector<GlobalLevelEventArgs> updates;
    GlobalLevel::Updated->Subscribe([&](const GlobalLevelEventArgs& update) { updates.push_back(update); });
    GlobalLevel::OnBattleXpGained(1);
    // 90 becomes 110: that is 1.1 of the old level's 0 to 100 and 0.1 of the new level's 100 to
    // 200.
    GlobalLevel::OnBattleXpGained(1);
    EXPECT_THAT(updates, ElementsAre(FieldsAre(false, FloatEq(0.9f), FloatEq(0.9f), 1),
                                     FieldsAre(true, FloatEq(1.1f), FloatEq(0.1f), 2)));
}

TEST_F(ProfileTest, TheWalletReportsEachChangeAndRefusesToGoIntoDebt) {
    Launch();
    std::vector<std::tuple<int, int, bool>> changes;
    CurrencyManager::CoinsChanged->Subscribe(
        [&](int delta, int balance, auto position) { changes.emplace_back(delta, balance, position.has_value()); });
    // The sign is ignored, so 30 coins are taken.
    EXPECT_TRUE(CurrencyManager::SpendCoins(-30));
    EXPECT_FALSE(CurrencyManager::SpendCoins(71));
    // Setting the balance it already has raises no event, whereas adding 0 with a position does.
    CurrencyManager::SetCoins(70);
    CurrencyManager::AddCoins(0, Vector3(1));
    CurrencyManager::AddGems(5);
    EXPECT_TRUE(CurrencyManager::SpendCoins(70));
    EXPECT_THAT(changes, ElementsAre(FieldsAre(-30, 70, false), FieldsAre(0, 70, true), FieldsAre(-70, 0, false)));
}

TEST_F(ProfileTest, BalancesAndExperienceSaturate) {
    Launch({{"Coins", Largest - 1}, {"Gems", Lowest}, {"GlobalExperience", Largest - 1}});
    CurrencyManager::AddCoins(500);
    // The magnitude of the lowest int does not fit in an int, so the request must be refused
    // without negating it.
    EXPECT_FALSE(CurrencyManager::SpendCoins(Lowest));
    EXPECT_EQ(CurrencyManager::Coins(), Largest);
    EXPECT_FALSE(CurrencyManager::SpendGems(1));
    CurrencyManager::SetGems(Largest);
    GlobalLevel::OnBattleXpGained(Largest);
    EXPECT_EQ(GlobalLevel::Experience(), Largest);
}

}  // namespace
