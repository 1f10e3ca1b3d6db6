/*
 * Drives the ads service from its settings through to the result a caller gets back. `Start`
 * writes the settings, launches the foundation and initialises the service, in that order, and
 * each test calls it before it touches a player. `Watch` then shows an ad, lets time pass, taps
 * the close button of the view on screen and returns what the task ended with. Supply, input and
 * configuration are set or read on the platform side, so the tests compare what the service says
 * with what the player of the game would see.
 */
#include "platform/services/ads.h"

#include "foundation/services/ads/ads_service.h"
#include "platform/input/devices.h"
#include "tests/foundation/foundation_test.h"

using namespace Platform;
using namespace Quorvane::Services;
using testing::ElementsAre;

namespace {

struct AdsTest : FoundationTest {
    // Empty settings write nothing and so leave the shipped asset in place.
    void Start(std::string_view settings = {}) {
        if (!settings.empty()) engine.WriteAsset("Configs/Services/Ads.json", settings);
        Launch();
        AdsService::Init(false);
        engine.Step();
    }

    void Tap(const Vector2& position) {
        Devices::TouchDown(0, position);
        Devices::TouchUp(0, position);
    }

    /// Shows an ad, and taps its close button after that long if it is there.
    template <class State>
    State Watch(IAdPlayer<State>& player, TestEngine::Duration duration) {
        // The task is started before time runs, so `duration` is the time the ad has been up when
        // it is closed. With no view on screen there is nothing to tap, and the task has to end
        // without help.
        const Task<State> showing = player.Show();
        engine.Run(duration);
        if (const auto view = Ads::CurrentView()) Tap(view->closeButton);
        // Closing must settle the task within 0.1 s; the further step lets the frame after the ad
        // pass before the next one is shown.
        EXPECT_TRUE(engine.RunUntil([&] { return !showing.IsRunning(); }, 0.1s));
        engine.Step();
        return showing.Result();
    }
};

TEST_F(AdsTest, ARewardedVideoEndsInEachOfItsThreeResultsWithTheShippedSettings) {
    using enum RewardedVideoState;
    Start();
    IRewardedVideo& video = AdsService::RewardedVideo();
    // The length that counts as watched lies between these two times: closed after 5.1 s it is
    // complete, after 4.8 s it is skipped.
    EXPECT_EQ(Watch(video, 5.1s), Complete);
    EXPECT_EQ(Watch(video, 4.8s), Skipped);

    Ads::SetSupply(Ads::Supply::None);
    // Without supply the task is already finished when `Show` returns, so a caller never waits for
    // an ad that cannot come.
    EXPECT_FALSE(video.Show().IsRunning());
    EXPECT_EQ(Watch(video, 0.1s), NotAvailable);
    Ads::SetSupply(Ads::Supply::Broken);
    EXPECT_EQ(Watch(video, 0.1s), NotAvailable);
    Ads::SetSupply(Ads::Supply::Plenty);
    EXPECT_EQ(Watch(video, 9s), Complete);
}

TEST_F(AdsTest, ThePlacardTakesAllInputAndStaysUntilItIsClosed) {
    Start();
    Devices::KeyDown(Key::W);
    engine.Step();
    const Task<RewardedVideoState> showing = AdsService::RewardedVideo().Show();
    engine.Step(2);
    EXPECT_FALSE(Input::KeyState(Key::W).isHeld);
    // A second request while one ad is up is refused at once and leaves the first running.
    EXPECT_EQ(AdsService::RewardedVideo().Show().Result(), RewardedVideoState::NotAvailable);

    bool gameSawInput = false;
    Input::BeforeUpdate->Subscribe([&] {
        // The flag is only ever raised, so input that leaks through in a single frame is still
        // seen at the end.
        gameSawInput |=
            !Input::Touches().empty() || Input::MouseButton().isHeld || Input::KeyState(Key::Escape).wentDown;
    });
    Tap({640, 360});
    Devices::MouseDown();
    // The mouse button is never let go, so for 20 s both the tap beside the close button and the
    // held button must neither close the ad nor reach the game.
    engine.Run(20s);
    EXPECT_TRUE(showing.IsRunning());
    Devices::KeyDown(Key::Escape);
    engine.Step(3);
    EXPECT_EQ(showing.Result(), RewardedVideoState::Complete);
    EXPECT_FALSE(gameSawInput);
}

TEST_F(AdsTest, TheOtherKindsPlayAndAreLoadedAgainWithoutAutoCaching) {
    Start(R"({"AdTypes": ["Interstitial", "NonSkippableVideo"]})");
    // The second round passes only if each kind is loaded again after the first has used it up.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(Watch(AdsService::Interstitial(), 1s), InterstitialState::Complete);
        EXPECT_EQ(Watch(AdsService::NonSkippableVideo(), 6s), NonSkippableVideoState::Complete);
    }
}

TEST_F(AdsTest, TheSettingsConfigureTheService) {
    Start(R"({"AdTypes": ["Interstitial", "RewardedVideo"], "TestMode": true, "LogLevel": "Verbose",
              "DisabledNetworks": [{"Name": "local", "iOS": true}, {"Name": "other", "Android": true}],
              "DisabledNetworkTypes": [{"Name": "local", "Types": ["Interstitial"], "Android": true}]})");
    const Ads::Configuration& configuration = Ads::GetConfiguration().value();
    EXPECT_EQ(configuration.types, 131);
    EXPECT_TRUE(configuration.testMode && !configuration.hasConsent && !configuration.checksLocationPermission);
    EXPECT_EQ(configuration.verbosity, Ads::Verbosity::Verbose);
    // The `local` entry marked for iOS alone is left out, while the one limited to certain types
    // is kept because it names Android. Whole networks come before those limited to types.
    EXPECT_THAT(configuration.disabledNetworks,
                ElementsAre(Ads::DisabledNetwork{"other"}, Ads::DisabledNetwork{"local", 3}));
    // The type disabled for `local` has nothing to show, while the rewarded video still plays and,
    // closed after 1 s, counts as skipped.
    EXPECT_EQ(Watch(AdsService::Interstitial(), 1s), InterstitialState::NotAvailable);
    EXPECT_EQ(Watch(AdsService::RewardedVideo(), 1s), RewardedVideoState::Skipped);
}

TEST_F(AdsTest, WithoutAnySettingsTheLayerStillStarts) {
    engine.HideGameAssets();
    Start();
    EXPECT_THAT(engine.TakeErrors(), ElementsAre("Created new AnalyticsSdkConfig", "Created new Ads"));
    EXPECT_EQ(Watch(AdsService::RewardedVideo(), 1s), RewardedVideoState::NotAvailable);
}

}  // namespace
