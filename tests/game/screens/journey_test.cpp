/*
 * Plays a scripted first session through two matches, then relaunches on the same data folder, and
 * judges both by their exit codes and printed lines. Story reduces the events to their order and
 * Sum adds up a number from their payloads. The test uses these to tie coins and experience to the
 * kills and scores of the session.
 */
#include "platform/storage/files.h"
#include "tests/support/drive.h"
#include "tests/support/test_engine.h"

using namespace Platform;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The names of the events in order, each run of one name once, without those that chance scatters over a fight.
std::string Story(const DriveResult& result) {
    std::string story;
    std::string previous;
    for (const std::string& line : result.Lines("event ")) {
        const std::string name = line.substr(0, line.find(' '));
        if (name == "battle_enemy_killed" || name == "battle_booster_pickedup" || name == "battle_chest_opened")
            continue;
        // Skipped names never become the previous one, so a kill between two equal events doesn't
        // split their run.
        if (std::exchange(previous, name) != name) story += name + ' ';
    }
    return story;
}

int Sum(const DriveResult& result, const std::string& event, std::string_view key) {
    int sum = 0;
    // The space after the name keeps out longer names that begin alike and leaves only the JSON to
    // parse.
    for (const std::string& json : result.Lines("event " + event + ' ')) sum += Data::Parse(json)[key].AsInt();
    return sum;
}

}  // namespace

TEST(JourneyTest, ANewPlayerGoesFromTheFirstLaunchThroughTwoMatchesAndIsKnownAfterwards) {
    // Outlives both runs, so that the relaunch finds what the first one saved.
    const TemporaryFolder data;
    const DriveResult result =
        Play(Files::Read(TestEngine::Fixture("scripts/journey.drive")).value(), {"--data", data.Path()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_THAT(result.Lines("log error "), IsEmpty());
    EXPECT_EQ(Story(result),
              "splash_loader_loading soft_gained daily_reward_claimed battle_button_clicked "
              "battle_started battle_levelup battle_booster_choose "
              "battle_player_died ads_videoreward_dismiss ads_videoreward_success "
              "battle_player_died battle_ended ads_videoreward_success battle_exit "
              "soft_gained battle_started battle_exit ");
    // The story shows a run of dismissals as one name, so their number is checked here.
    EXPECT_EQ(result.Lines("event ads_videoreward_dismiss").size(), 3u);

    // Before the doubling, after it, and at the end.
    constexpr int StartingCoins = 100;
    constexpr int DailyCoins = 100;
    const int kills = static_cast<int>(result.Lines("event battle_enemy_killed").size());
    // Each kill brings 20 to 24 coins. Ten kills that bring 220 make the first printed amount 420
    // and the second 640.
    const int fought = std::stoi(result.Lines("pref Coins ").at(0)) - StartingCoins - DailyCoins;
    EXPECT_THAT(fought, testing::AllOf(testing::Ge(20 * kills), testing::Le(24 * kills)));
    // The last amount has no DailyCoins of its own, because the sum of the soft_gained events
    // already covers them.
    EXPECT_THAT(result.Lines("pref Coins "),
                ElementsAre(testing::_, std::to_string(StartingCoins + DailyCoins + 2 * fought),
                            std::to_string(StartingCoins + 2 * fought + Sum(result, "soft_gained", "count"))));
    const int score = Sum(result, "battle_ended", "score");
    EXPECT_THAT(result.Lines("pref GlobalExperience "),
                ElementsAre(std::to_string(score), std::to_string(2 * score), std::to_string(2 * score)));

    // The until with a limit of 0 demands that the main page is still in front after three
    // seconds.
    const DriveResult relaunch =
        Play("until MainPage\nwait 3\nuntil MainPage 0\npref PlayerName", {"--data", data.Path()});
    EXPECT_EQ(relaunch.exitCode, 0) << relaunch.errors;
    EXPECT_THAT(relaunch.Lines("pref PlayerName "), Contains("\"Ann\""));
}
