/*
 * Follows reward tracks from the roll to the claim. A track is generated for a level, opens step
 * by step as experience grows, and pays out through Charge; when the level moves on, what was left
 * unclaimed waits in Pending. Tracks are mostly compared as the text made by Listed, and a
 * relaunch between the steps shows what was saved.
 */
#include <set>

#include "foundation/services/analytics/analytics_sdk_provider.h"
#include "game/progression/profile/currency_manager.h"
#include "platform/services/analytics_log.h"
#include "tests/game/progression/progression_test.h"

using namespace Platform;
using Ravelmark::Gameplay::Meta::GlobalLevel;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace {

using RewardTest = ProgressionTest;

TEST_F(RewardTest, TheFirstTrackIsRolledOnceAndOpensStepByStep) {
    Launch();
    const std::string track = Listed(RewardController::Current());
    EXPECT_THAT(track, MatchesRegex("150 coins, chest 150..300=[123].[05], Wep_Sword_14"));

    // With another seed a new roll could differ, so an equal track means that it was loaded from
    // the save.
    engine.options.seed = 2;
    Launch();
    EXPECT_EQ(Listed(RewardController::Current()), track);
    EXPECT_EQ(Preferences::GetInt("RewardLevel"), 1);
    // Level 1 spans 100 experience and the track has three rewards, so a step is a third of it: 33
    // gives 0, 34 gives 1, 99 gives 2.
    for (const auto& [experience, step] : {std::pair{0, 0}, {33, 0}, {34, 1}, {50, 1}, {99, 2}}) {
        GlobalLevel::SetExperience(experience);
        EXPECT_EQ(RewardController::CurrentStep(), step) << experience;
    }
    // An empty track must still answer 0, even at 99 experience.
    RewardController::SetCurrent({});
    EXPECT_EQ(RewardController::CurrentStep(), 0);
}

TEST_F(RewardTest, LaterLevelsHaveFourChestsOfMultiplesOfFive) {
    Launch();
    std::set<int> amounts;
    // 495 levels with four chests each give 1,980 rolls for the 31 possible amounts, and each
    // amount has to turn up at least once.
    for (int level = 5; level < 500; ++level) {
        const RewardList track = RewardController::GenerateForLevel(level);
        ASSERT_EQ(track.size(), 4u);
        for (const auto& reward : track) amounts.insert(dynamic_cast<ChestReward&>(*reward).Loots.at(0).Count);
    }
    std::set<int> expected;
    for (int amount = 150; amount <= 300; amount += 5) expected.insert(amount);
    EXPECT_EQ(amounts, expected);
}

TEST_F(RewardTest, AClaimPaysTheRolledAmountReportsInOrderAndSurvivesARelaunch) {
    WriteDataFile("Reward", Sample("veteran/Reward"));
    Launch();
    Quorvane::Services::AnalyticsSdkProvider::Bootstrap();
    std::vector<std::string> heard;
    AnalyticsLog::Recorded->Subscribe([&](auto name, auto json) { heard.push_back(fmt::format("{} {}", name, json)); });
    CurrencyManager::CoinsChanged->Subscribe([&](int, int balance, auto) { heard.push_back(std::to_string(balance)); });
    RewardController::Received->Subscribe([&](RewardType type) { heard.push_back(EnumName(type)); });

    EXPECT_EQ(Listed(RewardController::GetListAvailable(3)), "chest 150..300=295");
    for (const auto& reward : RewardController::GetListAvailable(10)) {
        // Fixes the order within a claim that pays coins: analytics, the new balance, the
        // callback, then Received. The reward must already be marked as completed when the
        // callback runs.
        RewardController::Charge(reward, {}, [&] { heard.emplace_back(reward->IsCompleted ? "done" : "too early"); });
    }
    EXPECT_THAT(heard, ElementsAre(R"(soft_gained {"reason":"Level progress reward","count":295})", "395", "done",
                                   "Chest", "done", "Character"));
    // Claiming a character does not buy it.
    EXPECT_FALSE(CharacterManager::IsCharacterBought(CharacterTypes::Baird));

    Launch();
    EXPECT_TRUE(RewardController::GetListAvailable(10).empty());
    EXPECT_EQ(CurrencyManager::Coins(), 395);
}

TEST_F(RewardTest, RewardsOfOldAndSkippedTracksWaitAcrossLaunchesAndComeOnce) {
    Launch();
    RewardController::Charge(RewardController::Current()[0], {});
    // 250 experience is level 3, so track 2 is skipped whole. Pending then holds the two unclaimed
    // rewards of track 1, followed by all four of track 2.
    GlobalLevel::SetExperience(250);
    RewardController::AdvanceToLevel(GlobalLevel::Value());
    EXPECT_THAT(Listed(RewardController::Pending()),
                MatchesRegex("chest [^,*]*, Wep_Sword_14, 175 coins, chest [^,*]*, chest [^,*]*, Baird"));
    RewardController::Charge(RewardController::Pending()[0], {});
    const std::string left = Listed(RewardController::Pending());

    Launch();
    EXPECT_EQ(RewardController::CurrentLevel(), 3);
    EXPECT_THAT(Listed(RewardController::Current()), testing::EndsWith("Goblin_Club_01"));
    EXPECT_EQ(Listed(RewardController::Pending()), left);
    EXPECT_THAT(left, testing::StartsWith("Wep_Sword_14"));
    // Charge removes the reward from Pending, so the loop goes over a copy.
    for (const auto& reward : RewardList(RewardController::Pending())) RewardController::Charge(reward, {});

    Launch();
    EXPECT_TRUE(RewardController::Pending().empty());
    EXPECT_EQ(RewardController::GetListAvailable(4).size(), 4u);
}

}  // namespace
