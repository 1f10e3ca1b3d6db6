/*
 * Checks that level rewards and daily rewards are paid exactly once, across double taps, quits and
 * changes of date. Launching again within a test stands for a restart: progress has to come from
 * storage, while subscriptions must be made anew. RewardPopupTest claims what experience has
 * earned; DailyRewardTest sets the clock before each launch and compares the coins before and
 * after collecting.
 */
#include "game/progression/profile/currency_manager.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/rewards/reward_controller.h"
#include "game/screens/rewards/daily_reward_popup.h"
#include "platform/storage/preferences.h"
#include "tests/game/screens/meta_game_fixture.h"

using namespace Platform;
using namespace testing;
using Ravelmark::Gameplay::Meta::GlobalLevel;

namespace {

class RewardPopupTest : public MetaGameTest {
protected:
    /// Opens the chest first, if that is what shows.
    void Claim() {
        if (std::ranges::count(VisibleTexts(), "TAP TO OPEN") > 0) Play("tap RewardPopup._chestArea\nwait 1.3");
        Play("tap RewardPopup._claimButton\nwait 1");
    }

    void RecordClaims() {
        // Has to be called again after a launch. The expected list in the quit test has no doubled
        // entries, so the earlier subscription doesn't carry over.
        RewardController::Received->Subscribe([this](RewardType type) { claimed.push_back(EnumName(type)); });
    }

    std::vector<std::string> claimed;
};

class DailyRewardTest : public MetaGameTest {
protected:
    // Both settings must be in place before the first launch. The base class has already saved the
    // old zone by now.
    DailyRewardTest() {
        offersDailyReward = true;
        LiveIn("America/Los_Angeles");
    }

    /// The coins that a launch at that time brings.
    int CollectOn(const std::string& time, std::vector<std::string> preferences = {}) {
        // The date must be set before the launch that reads it. If no popup comes up, nothing is
        // tapped and the result is 0.
        date = time;
        LaunchToMainPage(std::move(preferences));
        Play("wait 1.5");
        const int before = CurrencyManager::Coins();
        if (Drive::FrontViewName() == "DailyRewardPopup") {
            // The second tap must not pay again, or the first day would bring 200 and not 100.
            Play("tap DailyRewardPopup._collectButton\ntap DailyRewardPopup._collectButton\nuntil MainPage 2");
        }
        return CurrencyManager::Coins() - before;
    }
};

}  // namespace

TEST_F(RewardPopupTest, PaysCoinsAndAnOpenedChestAndKeepsTheBadgeUntilItsTabIsSeen) {
    UseSaves("new_player");
    Launch({"PrivacyPolicy.Accepted=1", "IsLoggedIn=1", "GlobalExperience=100", "RewardLevel=1", "Coins=0"});
    // Escape must not dismiss the popup, as the reward is still on show afterwards.
    Play("until RewardPopup\nkey escape press\nwait 1");
    EXPECT_THAT(VisibleTexts(), Contains("<q=coins> 150"));

    // Two taps 0.1 seconds apart pay the 150 coins once.
    Play("tap RewardPopup._claimButton\nwait 0.1\ntap RewardPopup._claimButton\nwait 1");
    EXPECT_EQ(CurrencyManager::Coins(), 150);
    Play("tap RewardPopup._claimButton\nwait 1");
    EXPECT_EQ(CurrencyManager::Coins(), 150) << "the chest is still shut";

    Play("tap RewardPopup._chestArea\nwait 1.3");
    EXPECT_THAT(VisibleTexts(), Contains("<q=coins> 225"));
    Play("tap RewardPopup._claimButton\nwait 0.1\ntap RewardPopup._claimButton\nwait 1");
    // The third reward adds no coins, so the total stays at 150 + 225 = 375.
    Play("tap RewardPopup._claimButton\ntap RewardPopup._claimButton\nuntil MainPage 2");
    EXPECT_EQ(CurrencyManager::Coins(), 375);

    LaunchToMainPage();
    EXPECT_THAT(VisibleTexts(), Contains("1"));
    // This lands on the character tab, so the weapon badge is still set; only the tap on the
    // weapon tab clears it.
    Play("tap MainPage._characterButton\nuntil ShopPage");
    EXPECT_EQ(Preferences::GetInt("notifier_Weapon"), 1);
    Play("tap ShopPage._weaponButton\ntap ShopPage._backButton\nuntil MainPage");
    EXPECT_EQ(Preferences::GetInt("notifier_Weapon"), 0);
    EXPECT_THAT(VisibleTexts(), Not(Contains("1")));
}

TEST_F(RewardPopupTest, TwoLevelsInOneMatchGiveEachRewardOnceAcrossAQuit) {
    LaunchToMainPage({"Coins=0"});
    RecordClaims();
    Play("tap MainPage._levelsButton\nuntil LevelSelectionPopup\ntap LevelSelectionPopup._dungeonButton\nuntil HUD");
    GlobalLevel::AddExperience(260);  // a good quarter into level 3
    Play("tap HUD._menuButton\nuntil DialogMessageBox\ntap DialogMessageBox._positiveButton\nuntil RewardPopup");
    // Claim opens a chest and takes it in one call, so four calls are four rewards, and the quit
    // falls in the middle of level 2.
    for (int count = 0; count < 4; ++count) Claim();

    Launch();
    RecordClaims();
    Play("until RewardPopup");
    for (int count = 0; count < 4; ++count) Claim();
    Play("until MainPage 1");
    // Three rewards of level 1, four of level 2 and the first of level 3, in order and with none
    // repeated after the quit.
    EXPECT_THAT(claimed, ElementsAre("Coins", "Chest", "Weapon", "Coins", "Chest", "Chest", "Character", "Coins"));

    int paid = 0;
    // The trailing space in the prefix leaves just the JSON to parse. This is the first TakeEvents
    // call of the test, so the sum covers both sessions and must equal the balance, which began at
    // 0.
    for (const std::string& json : TakeEvents("soft_gained ")) paid += Data::Parse(json)["count"].AsInt();
    LaunchToMainPage();
    Play("wait 2");
    EXPECT_EQ(Drive::FrontViewName(), "MainPage");
    EXPECT_EQ(CurrencyManager::Coins(), paid);
}

TEST_F(DailyRewardTest, FollowsLocalDaysThroughAGapAndRoundTheCycle) {
    EXPECT_EQ(CollectOn("2027-01-05T09:00:00Z"), 100);
    EXPECT_THAT(TakeEvents(""), IsSupersetOf({R"(soft_gained {"reason":"Daily reward","count":100})",
                                              R"(daily_reward_claimed {"day":1})"}));
    EXPECT_EQ(Preferences::GetString("DailyRewardTimeStamp"), "639347040000000000");

    // Los Angeles is eight hours behind UTC in January, so the local day changes at 08:00Z. The
    // two launches are a minute apart, and only the second pays.
    EXPECT_EQ(CollectOn("2027-01-06T07:59:00Z"), 0) << "a minute before local midnight";
    EXPECT_EQ(CollectOn("2027-01-06T08:00:00Z"), 150);
    // A gap of two weeks neither resets the cycle nor skips ahead: the third reward follows the
    // second.
    EXPECT_EQ(CollectOn("2027-01-20T12:00:00Z"), 200);
    // Index 6 is the last of the cycle, and the index returns to 0 once it is collected.
    EXPECT_EQ(CollectOn("2027-01-21T12:00:00Z", {"DailyRewardDay=6"}), 800);
    EXPECT_EQ(DailyRewardPopup::CurrentDay(), 0);

    Quorvane::UI::PopupManager::Open<DailyRewardPopup>();
    Play("until DailyRewardPopup");
    EXPECT_THAT(VisibleTexts(), Not(Contains("COLLECT")));
    // Although the day is already 0 again, the frame stays on the card collected today.
    EXPECT_NEAR(TransformOf("DailyRewardPopup._selectionFrame").Position().x,
                TransformOf("DailyRewardPopup._rewardCards[6]").Position().x, 1e-3);

    EXPECT_EQ(CollectOn("2027-01-22T12:00:00Z"), 100);
}

TEST_F(DailyRewardTest, TakesAnUnreadableStampAsAbsentAndWrapsTheDay) {
    const std::string now = "2027-01-05T12:00:00Z";
    // Day -1 wraps to 6, which pays 800, and day 9 wraps to 9 - 7 = 2, which pays 200. Both stamps
    // must count as absent, or nothing might be paid.
    EXPECT_EQ(CollectOn(now, {R"(DailyRewardTimeStamp="700000000000000000x")", "DailyRewardDay=-1"}), 800);
    EXPECT_EQ(CollectOn(now, {R"(DailyRewardTimeStamp="9223372036854775807")", "DailyRewardDay=9"}), 200);
}
