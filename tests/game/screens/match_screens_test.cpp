/*
 * Plays a match through the driver and checks its screens: the HUD, the bonus panel, the exit
 * dialog, the popups after a death, the reward videos and minimising. The fixture enters the
 * dungeon and switches the bots off, so that fights happen only when a test wants them. Scripts do
 * what a player would do, while direct calls on the units replace whole fights. The driver's
 * answers pile up in one stream, which the helpers read back by prefix, counting earlier lines
 * where only new ones matter.
 */
#include <gmock/gmock.h>

#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/match/game_instance.h"
#include "game/progression/profile/currency_manager.h"
#include "game/progression/profile/global_level.h"
#include "game/screens/match/rechargeable_button.h"
#include "platform/services/ads.h"
#include "tests/support/drive.h"
#include "tools/driver/ui_steps.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

namespace {

/// A returning player in the dungeon, among five bots that stand still.
class MatchScreensTest : public testing::Test {
protected:
    MatchScreensTest() { EnterArena(); }
    // The driver is still alive here, since members are destroyed after this body, so errors
    // logged while it shuts down are not seen.
    ~MatchScreensTest() override { EXPECT_THAT(Lines("log error "), IsEmpty()); }

    // Also serves to enter a second match within a test. The hero and the bots must then be
    // fetched again, because the old references belong to the match that was left.
    void EnterArena() {
        Run(EnterDungeon);
        hero = Scenes::FindFirst<GameInstance>()->Character();
        bots = Scenes::FindAll<Unit>();
        // The search finds every unit, the hero among them; what remains are the bots.
        std::erase(bots, hero);
        for (const Ref<Unit>& bot : bots) bot->DisableBrain();
    }

    void Run(const std::string& script) { driver.Play(Drive::ParseScript(script)); }
    // The result is built only to borrow its search by prefix, so its exit code of 0 means
    // nothing.
    std::vector<std::string> Lines(std::string_view prefix) const { return DriveResult{0, output.str()}.Lines(prefix); }

    // Returns only the texts visible now. With 12 text lines before the step and 20 after it, the
    // last eight are returned.
    std::vector<std::string> Texts() {
        const std::size_t before = Lines("text ").size();
        Run("texts");
        std::vector<std::string> texts;
        for (const std::string& json : Lines("text ")) texts.push_back(Data::Parse(json).AsString());
        return {texts.begin() + before, texts.end()};
    }

    // The damage is far more than a unit is expected to survive, and it carries the killer so that
    // the kill can be credited.
    static void Kill(Ref<Unit> killer, Ref<Unit> victim) { victim->TakeDamage(Damage(1e4f, killer), false); }

    void Die() {
        Kill(bots[0], hero);
        Run("until GameOverPopup 3");
    }

    /// All that a minimise must leave as it was: the time, a hash of every transform and health, every fighter, every
    /// visible text (the countdowns among them) and the view in front.
    std::string State() {
        // Counted before the step, so that the unit lines of an earlier call stay out of the
        // state.
        const std::size_t units = Lines("unit ").size();
        Run("stats\nunits");
        const Data stats = Data::Parse(Lines("stats ").back());
        std::string state =
            fmt::format("{} {} {}", stats["time"].AsNumber(), stats["hash"].AsString(), Drive::FrontViewName());
        const std::vector<std::string> fighters = Lines("unit ");
        for (std::size_t unit = units; unit < fighters.size(); ++unit) state += '\n' + fighters[unit];
        for (const std::string& text : Texts()) state += '\n' + text;
        return state;
    }

    // Looks the button up on every call, so it also finds the one of a second match.
    static Ref<RechargeableButton> HudButton(const std::string& field) {
        return Drive::Target{"HUD", field}.Find()->GetComponent<RechargeableButton>();
    }

    // Must stand before the driver, which writes to it and so has to be destroyed first.
    std::ostringstream output;
    Drive::Driver driver{Drive::ParseOptions(ReturningPlayer({"--bots", "5", "-"})), output};
    Ref<Unit> hero;
    std::vector<Ref<Unit>> bots;
};

}  // namespace

TEST_F(MatchScreensTest, ShowsKillsTheLeaderboardAndBuffs) {
    const std::string feedRow = "<c=red>ANN</c>   <s=1.2><q=kill></s>   " + bots[4]->Name();
    Kill(hero, bots[4]);
    GameInstance::GetBuffManager()->Receive(*hero, Buffs::SpeedUp);
    Run("wait 3");
    // The buff shows 2.0 seconds left after a wait of three, so it lasts five. The leader's line
    // comes from the single kill.
    EXPECT_THAT(Texts(), IsSupersetOf({feedRow, std::string("<q=leader> LEADER: +5% FOR ALL CHARACTERISTICS\n"
                                                            "<q=speedup> SPEEDUP: X2 MOVEMENT SPEED (2.0 )")}));
    EXPECT_THAT(Texts(), Not(Contains("....")));

    Run("wait 2.4");
    // The row is gone 5.4 seconds after the kill, though it was still there after three.
    EXPECT_THAT(Texts(), Not(Contains(feedRow)));
}

TEST_F(MatchScreensTest, PutsThePlayerBelowTheDotsWhenOutsideTheTopThree) {
    // Raises the event without a blow, so the ranking changes while all the fighters stay alive.
    // The player ends up fifth, below the third row and the dots.
    for (const int index : {0, 1, 2, 3}) Unit::Killed->Raise({bots[4], bots[index]});
    EXPECT_THAT(Texts(), IsSupersetOf({"3.", "....", "5."}));
}

TEST_F(MatchScreensTest, OffersOneBonusForEachLevelAndNoneToTheDead) {
    // Two rises in level leave two offers open, and the hero dies before choosing either.
    hero->GetLevel().SetExperience(2);
    hero->GetLevel().SetExperience(5);
    Kill(bots[0], hero);
    Run("wait 0.5\ntap BonusLevelPanel._slot1");
    EXPECT_THAT(Lines("event battle_booster_choose"), IsEmpty());

    // The second tap on the first slot follows at once and must not use up the other offer. That
    // one is taken from the third slot, which makes two choices and no more.
    Run("until GameOverPopup\ntap GameOverPopup._positiveButton\nuntil HUD\n"
        "tap BonusLevelPanel._slot1\ntap BonusLevelPanel._slot1\nwait 1\ntap BonusLevelPanel._slot3\nwait 1");
    EXPECT_THAT(Lines("event battle_booster_choose"), SizeIs(2));
    EXPECT_THAT(Texts(), Contains("Lvl 3"));
    // With both offers used there is nothing left to tap, so the step fails.
    EXPECT_THROW(Run("tap BonusLevelPanel._slot2"), Drive::StepFailure);
}

TEST_F(MatchScreensTest, ANewMatchForgetsTheSkillsFillsAndOffersOfTheLast) {
    hero->AllowSkill(SkillType::Whirlwind);
    // The offer is left open on purpose, so that the next match has something to forget.
    hero->GetLevel().SetExperience(2);
    Run("tap HUD._whirlwindSkillButton\nwait 4");
    // Shows that the button really is recharging, without which the zero in the next match would
    // prove nothing.
    EXPECT_GT(HudButton("_whirlwindSkillButton")->RechargeTime(), 0.5f);

    Run("tap HUD._menuButton\nuntil DialogMessageBox\ntap DialogMessageBox._positiveButton");
    EnterArena();
    EXPECT_EQ(HudButton("_whirlwindSkillButton")->RechargeTime(), 0.0f);
    EXPECT_THROW(Run("tap HUD._whirlwindSkillButton"), Drive::StepFailure);
    EXPECT_THROW(Run("tap BonusLevelPanel._slot2"), Drive::StepFailure);
}

TEST_F(MatchScreensTest, DeathClosesTheExitDialogButLeavingFirstCancelsThePopup) {
    // First the death comes before the dialog: the popup must still appear, and the hero is
    // revived from it.
    Kill(bots[0], hero);
    Run("wait 1.7\ntap HUD._menuButton");  // the dialog is still opening when the popup is due
    Run("until GameOverPopup 4\ntap GameOverPopup._positiveButton\nuntil HUD");

    Run("tap HUD._menuButton\nuntil DialogMessageBox");
    // Now the dialog is open first and the exit is confirmed right after the death, so no popup
    // may follow within ten seconds.
    Kill(bots[0], hero);
    Run("tap DialogMessageBox._positiveButton");
    EXPECT_THROW(Run("until GameOverPopup 10"), Drive::StepFailure);
    // The limit of 0 demands that the main page is already there.
    Run("until MainPage 0");
}

TEST_F(MatchScreensTest, AVideoWithoutRewardApologisesAndTheCountdownGoesOnFromItsNumber) {
    Die();
    // Brings the countdown to its last number, the 1 that each round expects to see again.
    Run("wait 4.9");
    const std::array<std::array<const char*, 3>, 3> cases{{
        {"skip", "Skipped", "You didn't watch entire video"},
        {"unavailable", "NotAvailable", "Sorry, video not available"},
        {"fail", "NotAvailable", "Sorry, video not available"},
    }};
    for (const auto& [outcome, reason, apology] : cases) {
        // Counted first, so that the wait ends with a new dismissal and not with one from an
        // earlier round.
        const std::size_t dismissals = Lines("event ads_videoreward_dismiss").size();
        Run(fmt::format("ad {}\ntap GameOverPopup._positiveButton", outcome));
        ASSERT_TRUE(driver.WaitUntil([&] { return Lines("event ads_videoreward_dismiss").size() > dismissals; }, 10));
        Run("wait 0.5");
        EXPECT_THAT(Lines("event ads_videoreward_dismiss").back(), HasSubstr(reason));
        // The three waits alone add up to 1.5 seconds, so a countdown running on behind the videos
        // would have passed the 1.
        EXPECT_THAT(Texts(), IsSupersetOf<testing::Matcher<std::string>>({"1", HasSubstr(apology)})) << outcome;
    }
    Run("until StatisticsPopup 2");
}

TEST_F(MatchScreensTest, AMinimisedMatchStandsStillAndThenPlaysOn) {
    // Here the bots may move, so that a world that doesn't stand still would show in the state.
    for (const Ref<Unit>& bot : bots) bot->EnableBrain(false);
    Run("wait 3");
    Kill(bots[0], hero);
    Run("until GameOverPopup 3\nwait 1.5");
    const std::string before = State();
    // Makes sure that the state was taken with the popup in front and its countdown running.
    ASSERT_THAT(before, HasSubstr("GameOverPopup"));

    Run("minimise 10");
    // The state contains the game time, so neither the ten seconds nor the asking itself may
    // advance the game.
    EXPECT_EQ(State(), before);
    Run("wait 1");
    // Shows that the game goes on, and that the comparison does notice a change.
    EXPECT_NE(State(), before);
    Run("until StatisticsPopup 5");
}

TEST_F(MatchScreensTest, AMinimiseHoldsTheVideoWhereItStood) {
    Die();
    Run("tap GameOverPopup._positiveButton");
    ASSERT_TRUE(driver.WaitUntil([] { return Ads::CurrentView().has_value(); }, 3));
    // If the minimised time counted, the ten seconds would have used up the whole video.
    Run("wait 1\nminimise 10");
    EXPECT_TRUE(Ads::CurrentView().has_value());
    EXPECT_TRUE(hero->GetHealth().IsDead());
    Run("wait 3.5");
    EXPECT_TRUE(Ads::CurrentView().has_value()) << "five seconds of video, of which four have passed";
    Run("until HUD 5");
    EXPECT_TRUE(hero->GetHealth().IsAlive());
}

TEST_F(MatchScreensTest, AMinimiseInTheMiddleOfAChangeOfViewsOrScenesLeavesNothingStuck) {
    // Minimised for a moment after every tenth of a second of a scene swap, so that some minimise meets each of its
    // steps: the curtain, the unload, the load and the views that open behind it.
    std::string throughout;
    // Thirty rounds cover three seconds of play in steps of a tenth.
    for (int tenth = 0; tenth < 30; ++tenth) throughout += "minimise 0.5\nwait 0.1\n";
    // The order matters, as each case starts where the one before it ended: the first three return
    // to the HUD, the fourth leads to the menu and the fifth from there back into an arena.
    const std::array<std::array<std::string, 2>, 5> cases{{
        {"a message box opens",
         "tap HUD._menuButton\nminimise 3\nuntil DialogMessageBox 1\n"
         "tap DialogMessageBox._negativeButton\nuntil HUD 1"},
        {"a message box closes",
         "tap HUD._menuButton\nuntil DialogMessageBox\ntap DialogMessageBox._negativeButton\n"
         "minimise 3\nuntil HUD 1"},
        {"a popup opens", "wait 2\nminimise 3\nuntil GameOverPopup 1\ntap GameOverPopup._positiveButton\nuntil HUD"},
        {"the way back to the menu",
         "tap HUD._menuButton\nuntil DialogMessageBox\ntap DialogMessageBox._positiveButton\n" + throughout +
             "until MainPage 5"},
        {"the way into the arena",
         "tap MainPage._levelsButton\nuntil LevelSelectionPopup\ntap LevelSelectionPopup._dungeonButton\n" +
             throughout + "until HUD 5"},
    }};
    for (const auto& [moment, script] : cases) {
        SCOPED_TRACE(moment);
        // The hero and the bots are still those of the first arena, because this case comes before
        // the way back to the menu.
        if (moment == "a popup opens") Kill(bots[0], hero);
        EXPECT_NO_THROW(Run(script));
    }
    // A last tap shows that the HUD still answers after all the cases.
    EXPECT_NO_THROW(Run("tap HUD._menuButton\nuntil DialogMessageBox"));
}

TEST_F(MatchScreensTest, AKeyOrATouchHeldThroughAMinimiseDoesNotStick) {
    // A key still held when the window comes back may be reported again (SDL does so for Shift); a finger is not.
    const std::array<std::string_view, 2> holds{
        "key w down\nwait 0.5\nminimise 2\nkey w down\nwait 0.5\nkey w up",
        "touch 0 down 0.12 0.2\ntouch 0 move 0.12 0.35\nwait 0.5\nminimise 2\ntouch 0 up 0.12 0.35"};
    for (const std::string_view hold : holds) {
        SCOPED_TRACE(hold);
        const Vector3 start = hero->Position();
        // The extra 0.3 seconds let the hero come to rest before the position is taken.
        Run(std::string(hold) + "\nwait 0.3");
        const Vector3 stop = hero->Position();
        EXPECT_GT(Length(stop - start), 1.0f);
        Run("wait 1");
        EXPECT_LT(Length(hero->Position() - stop), 0.05f) << "the hero walks on by itself";
        // A finger still counted as held could block this tap. The dialog is closed again, so that
        // the next round starts from the HUD.
        EXPECT_NO_THROW(
            Run("tap HUD._menuButton\nuntil DialogMessageBox\ntap DialogMessageBox._negativeButton\nuntil HUD"));
    }
}

TEST_F(MatchScreensTest, TheBackKeyEndsTheMatchOnceAndNeverBesideAResurrection) {
    Kill(bots[0], hero);
    // The key arrives while the popup is opening and must not dismiss it.
    Run("wait 2.2\nkey escape press\nuntil GameOverPopup 1");  // it was still opening
    // The key follows directly on the choice to revive, which must win: the match goes on.
    Run("tap GameOverPopup._positiveButton\nkey escape press\nuntil HUD");
    EXPECT_TRUE(hero->GetHealth().IsAlive());

    Die();
    // Two presses on the popup and one on the statistics may together end the match only once, as
    // the two counts below confirm.
    Run("key escape press\nkey escape press\nuntil StatisticsPopup\nkey escape press\nwait 6\n"
        "tap StatisticsPopup.CloseButton\nuntil MainPage");
    EXPECT_THAT(Lines("event battle_ended"), SizeIs(1));
    EXPECT_THAT(Lines("event battle_exit"), SizeIs(1));
}

TEST_F(MatchScreensTest, AVideoDoublesTheMatchsCoinsAndExperienceOnce) {
    const int coinsBefore = CurrencyManager::Coins();
    Kill(hero, bots[4]);
    // Measured and not assumed, since the coins for a kill vary.
    const int earned = CurrencyManager::Coins() - coinsBefore;
    Die();
    // The wait of seven seconds leaves room for the five of the video.
    Run("tap GameOverPopup.CloseButton\nuntil StatisticsPopup\ntap StatisticsPopup._x2Button\nwait 7");

    EXPECT_EQ(CurrencyManager::Coins(), coinsBefore + 2 * earned);
    // The 40 is the doubled amount, so the match itself was worth 20.
    EXPECT_EQ(Meta::GlobalLevel::Experience(), 40);
    EXPECT_THAT(Texts(), IsSupersetOf({std::to_string(2 * earned), std::string("40/100")}));
    // The button can't be tapped again, so the same match can't be doubled twice.
    EXPECT_THROW(Run("tap StatisticsPopup._x2Button"), Drive::StepFailure);
}
