/*
 * Plays the front end from launch to the main page the way a player would, and checks what stands
 * on screen afterwards. The tests send short scripts through Play, which wait for a view, tap an
 * object or type text, and then read the outcome from the scenes, PlayerData and Output. The
 * StartupTest cases launch for themselves, since some must act before the main page is reached,
 * while BusyOverlayTest starts on that page. Time passes by driven frames, so a task or a fade
 * moves on only while a test steps, waits or plays a script.
 */
#include <algorithm>
#include <map>
#include <set>

#include "game/progression/profile/player_data.h"
#include "game/screens/startup/loading_blocker.h"
#include "game/screens/startup/privacy_policy.h"
#include "game/screens/startup/scene_loading.h"
#include "game/screens/startup/scene_loading_page.h"
#include "game/screens/startup/scene_transition.h"
#include "platform/engine/screen.h"
#include "platform/services/browser.h"
#include "tests/game/screens/front_end_fixture.h"

using namespace Platform;
using namespace Quorvane::UI;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using StartupTest = FrontEndTest;

TEST_F(StartupTest, AsksForConsentAndANameAtTheFirstLaunchOnly) {
    Launch();
    EXPECT_NEAR(SecondsUntil([] { return static_cast<bool>(Scenes::Find("Main")); }), 2.0, 0.1);

    std::string opened;
    Browser::Opened->Subscribe([&](std::string_view address) { opened = address; });
    // Escape, a touch at 0.02 0.5 and the link are tried before the button is tapped. After one
    // more second the policy must still be in front and not accepted.
    Play("until PrivacyPolicy\nkey escape press\ntouch 0 down 0.02 0.5\ntouch 0 up 0.02 0.5\ntap PrivacyPolicy._link");
    Play("wait 1");
    EXPECT_EQ(Drive::FrontViewName(), "PrivacyPolicy");
    EXPECT_FALSE(PrivacyPolicy::Accepted());
    EXPECT_THAT(opened, EndsWith("Pages/Privacy.html"));
    EXPECT_THAT(Output(), HasSubstr("event splash_loader_loading"));

    // The angle brackets must come through as typed. Only the end of the name is compared, so a
    // suggested name or a space in front of it does not matter.
    Play("tap PrivacyPolicy._acceptButton\nuntil NameInputPopup\ntap NameInputPopup._inputField\ntype  Ann <b>");
    Play("tap NameInputPopup._okButton\nuntil MainPage");
    EXPECT_THAT(PlayerData::Name(), EndsWith("Ann <b>"));
    EXPECT_FALSE(Scenes::Find("Splash"));
    EXPECT_EQ(Scenes::Active().Name(), "MainMenu");
    EXPECT_FALSE(BasePage::IsRegistered<SceneLoadingPage>());
    EXPECT_EQ(ActiveCount<Blocker>(), 0);

    // No values are passed in, so consent and name have to come from what the first launch stored.
    // The two extra seconds give a late popup time to appear.
    Launch();
    Play("until MainPage\nwait 2");
    EXPECT_EQ(Drive::FrontViewName(), "MainPage");
    EXPECT_THAT(PlayerData::Name(), EndsWith("Ann <b>"));
}

TEST_F(StartupTest, ABlankNameKeepsTheSuggestedOne) {
    Launch({"PrivacyPolicy.Accepted=1"});
    Play("until NameInputPopup");
    const std::string suggested = PlayerData::Name();
    EXPECT_TRUE(PlayerData::IsLoggedIn());

    // U+3000 is the ideographic space and U+00A0 the no-break space: the field is not empty, but
    // holds only blanks that a check for the ASCII space would miss.
    Play("tap NameInputPopup._inputField\ntype \u3000\u00a0\ntap NameInputPopup._okButton\nuntil MainPage");
    EXPECT_EQ(PlayerData::Name(), suggested);
}

TEST_F(StartupTest, SceneOperationsThatTheEngineRefusesFail) {
    LaunchToMainPage();
    // Turns an exception into a result that can be read once the task is done. The parameters are
    // taken by value, so the coroutine keeps its own copies while it is suspended.
    const auto fails = [](Task<> (*operation)(int), int index) -> Task<bool> {
        try {
            co_await operation(index);
        } catch (const std::exception&) {
            co_return true;
        }
        co_return false;
    };
    const Task<bool> load = fails(Ravelmark::SceneLoading::LoadingSceneByIndex, 9);
    const Task<bool> unload = fails(Ravelmark::SceneLoading::UnloadingSceneByIndex, 3);
    driver->Step(3);
    EXPECT_TRUE(load.Result());
    EXPECT_TRUE(unload.Result());
}

TEST_F(StartupTest, TheCurtainCoversTheScreenAndLeavesIt) {
    LaunchToMainPage();
    const Ref<SceneTransition> curtain = Recycler::Get<SceneTransition>();
    const auto background = Find<SpriteRenderer>("SceneTransition._background");

    curtain->FadeIn(0.6f, LayerManager::MessageBox());
    // The resize falls in the middle of the fade. At 3:1 a width of 81 goes with a height of 27,
    // so a picture taller than 27 spills over the edge instead of being squashed.
    Screen::Resize(3000, 1000);  // wider than the picture
    driver->Wait(0.7);
    EXPECT_EQ(background->Color().a, 1.0f);
    EXPECT_EQ(background->GetObject().Layer(), LayerManager::MessageBox());
    EXPECT_NEAR(background->WorldBounds().size.x, 81.0f, 0.01f);
    EXPECT_GT(background->WorldBounds().size.y, 27.0f);

    curtain->FadeOut(0.6f, LayerManager::Popup());
    driver->Wait(0.7);
    EXPECT_EQ(background->Color().a, 0.0f);
    // Once transparent, the curtain must also have moved off to this far place.
    EXPECT_EQ(curtain->LocalPosition(), Vector3(1000.0f, 1000.0f, 1.0f));
}

TEST_F(StartupTest, NoPictureFadesAwayAndComesBackOnTheWayToTheMainPage) {
    // Each frame a picture counts as shown by its most opaque renderer on screen, and as absent without one.
    constexpr float Shown = 0.9f;
    constexpr float Gone = 0.1f;
    // Both flags only ever turn from false to true, and gone needs shown first. A picture that
    // starts transparent and then fades in is therefore not taken for one that came back.
    struct Seen {
        std::string name;
        bool shown = false;
        bool gone = false;
    };
    std::map<const Sprite*, Seen> pictures;
    std::set<std::string> cameBack;

    // Serves as the condition of WaitUntil, so it both samples the pictures and decides when the
    // main page has settled.
    const auto look = [&] {
        std::map<const Sprite*, float> alphas;
        for (const Ref<SpriteRenderer>& renderer : Scenes::FindAll<SpriteRenderer>()) {
            if (!renderer->IsEnabled() || !renderer->GetSprite() || !Drive::ScreenPlaceOf(renderer->GetObject()))
                continue;
            float& alpha = alphas[&*renderer->GetSprite()];
            alpha = std::max(alpha, renderer->Color().a);
            pictures[&*renderer->GetSprite()].name = renderer->GetSprite()->Name();
        }
        // Goes through all pictures met so far, not just those of this frame, so that one whose
        // renderer has vanished counts as alpha 0.
        for (auto& [sprite, seen] : pictures) {
            const float alpha = alphas.contains(sprite) ? alphas[sprite] : 0.0f;
            // With alphas of 1.0, 0.5, 0.05 and 0.95 on successive looks, the first sets shown,
            // the second changes nothing, the third sets gone and the fourth records the name.
            if (alpha >= Shown && seen.gone) cameBack.insert(seen.name);
            seen.shown = seen.shown || alpha >= Shown;
            seen.gone = seen.gone || (seen.shown && alpha <= Gone);
        }
        return Drive::FrontViewName() == "MainPage" && Drive::AreViewsAtRest();
    };
    Launch({"PrivacyPolicy.Accepted=1", "IsLoggedIn=1", R"(PlayerName="Ann")"});
    ASSERT_TRUE(driver->WaitUntil(look, 30.0));

    EXPECT_THAT(cameBack, testing::IsEmpty());
    // Without this check the test would also pass if no picture had been sampled at all.
    EXPECT_TRUE(std::ranges::any_of(pictures, [](const auto& picture) { return picture.second.gone; }))
        << "not even the splash was seen to fade";
}

class BusyOverlayTest : public FrontEndTest {
protected:
    void SetUp() override { LaunchToMainPage(); }

    static const Object& Key() { return *BasePage::BaseMainPage(); }
    static Task<> Show() { return LoadingBlocker::Show(Key(), LayerManager::MessageBox(), Vector3(1.0f), {}, true); }

    double SecondsOf(const Task<>& task) {
        return SecondsUntil([&] { return !task.IsRunning(); });
    }

    // Adds up three component types: 3 is expected while the overlay is up, and 0 once nothing is
    // left behind.
    static std::size_t PartsOnScreen() {
        return ActiveCount<Blocker>() + ActiveCount<FadeScreen>() + ActiveCount<LoadingProcessing>();
    }
};

TEST_F(BusyOverlayTest, BlocksInputOnceForEachKey) {
    EXPECT_NEAR(SecondsOf(Show()), 0.3, FewFrames);
    // A second Show for the same key has to finish at once, with a log line and no further parts.
    EXPECT_FALSE(Show().IsRunning());
    EXPECT_THAT(Output(), HasSubstr("[LoadingBlocker] Already attached with MainPage"));
    EXPECT_EQ(PartsOnScreen(), 3);
    Play("tap MainPage._playButton\nwait 1");
    EXPECT_EQ(Drive::FrontViewName(), "MainPage");

    EXPECT_NEAR(SecondsOf(LoadingBlocker::Hide(Key())), 0.3, FewFrames);
    EXPECT_EQ(PartsOnScreen(), 0);
    // An object returned twice could be handed out twice, so two requests in a row must give
    // different blockers.
    EXPECT_NE(Recycler::Get<Blocker>(), Recycler::Get<Blocker>()) << "a blocker was given back twice";

    EXPECT_FALSE(LoadingBlocker::Hide(Key()).IsRunning());
    EXPECT_THAT(Output(), HasSubstr("[LoadingBlocker] Already hided from MainPage"));
}

TEST_F(BusyOverlayTest, HiddenWhileItFadesInLeavesNothingBehind) {
    const Task<> showing = Show();
    driver->Step(3);
    // Three frames are well short of the 0.3 s fade, so the first Hide interrupts Show and the
    // second meets a hide already begun. The task from Show must still end.
    LoadingBlocker::Hide(Key());
    LoadingBlocker::Hide(Key());
    driver->Wait(1.0);
    EXPECT_FALSE(showing.IsRunning());
    EXPECT_EQ(PartsOnScreen(), 0);
}

TEST_F(BusyOverlayTest, AnInstigatorHasOneSpinner) {
    const Ref<LoadingProcessing> spinner = LoadingProcessing::ShowOn(&Key());
    EXPECT_THROW(LoadingProcessing::ShowOn(&Key()), std::logic_error);
    EXPECT_THROW(LoadingProcessing::ShowOn({}), std::invalid_argument);

    driver->Step(10);
    // A clockwise turn about z is negative. Read as an angle from 0 to 360, a small turn of -20
    // degrees appears as 340, hence the bound of 180.
    EXPECT_GT(spinner->Rotation().z, 180.0f) << "it turns clockwise";
    LoadingProcessing::HideOn(&Key());
    EXPECT_FALSE(spinner->GetObject().IsActive());
    EXPECT_NEAR(spinner->Rotation().z, 0.0f, 0.01f);
}

}  // namespace
