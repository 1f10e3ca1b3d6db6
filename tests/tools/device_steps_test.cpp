/*
 * Plays script lines through a driver and checks that touches, keys, typed text and rewarded
 * videos reach the services the game reads. A script is parsed as a whole and then played on one
 * driver that lives for the whole test, so what an earlier script set stays in force for later
 * ones. Events sent by the game come out as text in `output`.
 */
#include "foundation/services/ads/ads_service.h"
#include "game/progression/catalogue/analytics_events.h"
#include "platform/input/input.h"
#include "platform/input/text_keyboard.h"
#include "tests/support/drive.h"
#include "tests/support/test_engine.h"

using namespace Platform;
using namespace Quorvane::Services;
using testing::HasSubstr;

namespace {

struct DeviceStepsTest : testing::Test {
    void Run(const std::string& script) { driver.Play(Drive::ParseScript(script)); }

    std::ostringstream output;
    // Declared after `output`, because members are built in order and the driver is handed that
    // stream.
    Drive::Driver driver{{.scene = ""}, output};
};

TEST_F(DeviceStepsTest, TouchesKeysAndTextReachTheGame) {
    Run("touch 2 down 0.1 0.1\ntouch 2 move 0.25 0.5\nkey leftShift down\nkey space press");
    ASSERT_EQ(Input::Touches().size(), 1u);
    // A quarter of 1280 and half of 720: scripts give positions as shares of the screen.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(320, 360));
    EXPECT_TRUE(Input::KeyState(Key::LeftShift).isHeld && Input::KeyState(Key::Space).wentUp);

    // With no keyboard open the step fails while playing. The bad lines below already fail in
    // parsing, with another exception.
    EXPECT_THROW(Run("type Ann"), Drive::StepFailure);
    const TextKeyboard keyboard("old");
    Run("type Ann Lee");
    // The typed words, space included, replace the old text, and the keyboard is closed as done.
    EXPECT_EQ(keyboard.Text(), "Ann Lee");
    EXPECT_EQ(keyboard.GetStatus(), TextKeyboard::Status::Done);

    for (const char* bad : {"touch 10 down 0 0", "touch 0 down 2 0", "touch 0 poke 0 0", "key any press", "ad buy"}) {
        EXPECT_THROW(Drive::ParseScript(bad), Drive::UsageError) << bad;
    }
}

TEST_F(DeviceStepsTest, VideosGoAsTheScriptSaysAndEventsArePrinted) {
    using enum RewardedVideoState;
    AdsService::Init(false);
    // The order counts: the empty line shows what happens by default, and `ad watch` comes last to
    // show that it undoes `ad fail`.
    const std::pair<const char*, RewardedVideoState> cases[] = {{"", Complete},
                                                                {"ad skip", Skipped},
                                                                {"ad unavailable", NotAvailable},
                                                                {"ad fail", NotAvailable},
                                                                {"ad watch", Complete}};
    for (const auto& [line, expected] : cases) {
        Run(std::string(line) + "\nwait 0.1");
        const Task<RewardedVideoState> showing = AdsService::RewardedVideo().Show();
        // The result may be read once the task has stopped running, so a video that does not end
        // in time stops the test here.
        ASSERT_TRUE(driver.WaitUntil([&] { return !showing.IsRunning(); }, 6)) << line;
        EXPECT_EQ(showing.Result(), expected) << line;
    }

    AnalyticsEvents::AdsVideorewardDismiss("Skipped", "x2");
    AnalyticsEvents::BattleEnded(40, 1);
    AnalyticsEvents::BattleExit();
    // One substring covers three lines, so the events must follow each other directly and keep the
    // order of their fields. An event without fields still prints empty braces.
    EXPECT_THAT(output.str(), HasSubstr("event ads_videoreward_dismiss {\"reson\":\"Skipped\",\"type\":\"x2\"}\n"
                                        "event battle_ended {\"score\":40,\"battle_number\":1}\n"
                                        "event battle_exit {}\n"));
}

}  // namespace
