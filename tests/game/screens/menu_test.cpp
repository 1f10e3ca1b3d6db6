/*
 * Plays the front end as a player would, through scripted taps, drags and waits, and checks what
 * then shows. The tests mix these scripts with direct calls to the game's static managers; both
 * act on the same running game, so a "wait" or "until" has to pass before a check on something
 * that loads or animates. MenuTest begins on a settled main page. LevelBarTest leaves the launch
 * to its tests, because experience has to change while another page covers the main page, whose
 * return then offers the rewards.
 */
#include "game/progression/characters/character_manager.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/rewards/reward_controller.h"
#include "game/progression/weapons/weapon_config.h"
#include "game/progression/weapons/weapon_manager.h"
#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/currency_panel.h"
#include "game/screens/menu/dialog_message_box.h"
#include "game/screens/menu/main_page.h"
#include "game/screens/menu/mode_selection_popup.h"
#include "game/screens/menu/monolog.h"
#include "game/screens/menu/ui_camera_manager.h"
#include "game/screens/startup/scene_loading.h"
#include "tests/game/screens/front_end_fixture.h"

using namespace Platform;
using namespace Quorvane::UI;
using Ravelmark::UICameraManager;
using Ravelmark::Gameplay::BattleMode;
using Ravelmark::Gameplay::Meta::GlobalLevel;
using testing::HasSubstr;

namespace {

class MenuTest : public FrontEndTest {
protected:
    void SetUp() override {
        LaunchToMainPage();
        Play("wait 1");
    }

    // Loads the menu scene again and steps the driver three times before its objects are looked
    // up.
    void ReloadMenuScene() {
        Ravelmark::SceneLoading::LoadingMainMenu();
        driver->Step(3);
    }

    // The coin button stands for the whole bar. Its lookup is dereferenced, so the button must
    // still exist when the bar is off screen.
    static bool IsCurrencyBarOnScreen() {
        return Drive::ScreenPlaceOf(*Drive::Target::Parse("CurrencyPanel._coinButton").Find()).has_value();
    }
};

TEST_F(MenuTest, APopupSpringsUpOverItsDimmerAndLeavesBeforeIt) {
    PopupManager::Open<ModeSelectionPopup>();
    const Ref<ModeSelectionPopup> popup = BasePopup::Get<ModeSelectionPopup>();
    const auto sprite = popup->GetObject().GetComponentInChildren<SpriteRenderer>();
    // Read before any time passes, so these are the starting values of the animation: a panel at
    // 0.45 of its size and fully transparent.
    EXPECT_EQ(popup->Container()->LocalScale().x, 0.45f);
    EXPECT_EQ(sprite->Color().a, 0.0f);
    EXPECT_NEAR(SecondsUntil([&] { return popup->ViewState() == ViewState::Opened; }), 0.616, FewFrames);
    EXPECT_EQ(popup->Container()->LocalScale().x, 1.0f);
    EXPECT_EQ(sprite->Color().a, 1.0f);
    EXPECT_EQ(Scenes::FindFirst<FadeScreen>()->Color().a, 0.96f);

    popup->Close();
    // The two waits run in sequence: the panel has reached x = 1000 while the popup still isn't
    // Closed. Only after Closed must no dimmer be active.
    EXPECT_NEAR(SecondsUntil([&] { return popup->Position().x == 1000.0f; }), 0.27, FewFrames);
    EXPECT_NEAR(SecondsUntil([&] { return popup->ViewState() == ViewState::Closed; }), 0.3, FewFrames);
    EXPECT_EQ(ActiveCount<FadeScreen>(), 0);
}

TEST_F(MenuTest, TheModePopupStartsAMatchOnlyThroughItsFightButton) {
    for (const std::string dismiss : {"tap ModeSelectionPopup.CloseButton", "tap CurrencyPanel._coinButton"}) {
        // Escape is pressed first and must leave the popup in front, so that the dismissal under
        // test is what closes it.
        Play("tap MainPage._playButton\nuntil ModeSelectionPopup\nkey escape press\nwait 1");
        EXPECT_EQ(Drive::FrontViewName(), "ModeSelectionPopup");
        Play(dismiss + "\nwait 2");  // a touch beside the panel reaches nothing behind it
        EXPECT_EQ(Drive::FrontViewName(), "MainPage") << dismiss;
        EXPECT_EQ(ModeSelectionPopup::CurrentMode(), BattleMode::None);
    }
    EXPECT_THAT(Output(), HasSubstr("event battle_button_clicked"));
    EXPECT_TRUE(IsCurrencyBarOnScreen());

    // The same route as above, ended by the fight button: now a mode is set, and the currency bar
    // leaves the screen with the menu.
    Play("tap MainPage._playButton\nuntil ModeSelectionPopup\ntap ModeSelectionPopup._fightModeButton\nuntil HUD");
    EXPECT_EQ(ModeSelectionPopup::CurrentMode(), BattleMode::Korrodan);
    EXPECT_FALSE(IsCurrencyBarOnScreen());
}

TEST_F(MenuTest, TheArenaPopupLeadsToTheChosenArenaAndTheMenuComesBackWhole) {
    // The first element fixes the pair type for the whole list, which lets the second be a plain
    // brace list.
    for (const auto& [button, scene] : {std::pair{"_coliseumButton", "Coliseum"}, {"_dungeonButton", "Dungeon"}}) {
        Play("tap MainPage._levelsButton\nuntil LevelSelectionPopup");
        Play(fmt::format("tap LevelSelectionPopup.{}\nuntil HUD", button));
        EXPECT_EQ(Scenes::Active().Name(), scene);
        EXPECT_FALSE(CharacterPreview::Instance());

        BasePage::CloseLast();
        Play("until MainPage\nwait 1");
        EXPECT_TRUE(IsCurrencyBarOnScreen());
        const Ref<CharacterPreview> preview = CharacterPreview::Instance();
        EXPECT_TRUE(preview->GetObject().IsActive());
        // A preview that wrongly believed it was already hidden would ignore this call and stay
        // active, which the check before it alone can't reveal.
        preview->SetCameraVisibility(false);
        EXPECT_FALSE(preview->GetObject().IsActive()) << "the new preview took itself for hidden";
    }
}

TEST_F(MenuTest, WorksWithoutTheMenuSceneWhoseNextPreviewShowsWhatIsEquipped) {
    // The purchases below happen with the menu scene unloaded, so the preview loaded later can't
    // have followed the changes and must read what is equipped when it starts.
    Ravelmark::SceneLoading::UnloadingMainMenu();
    Play("wait 0.1\ntap MainPage._playButton\nuntil ModeSelectionPopup\ntap ModeSelectionPopup.CloseButton");
    CharacterManager::BuyCharacter(CharacterTypes::Witch);
    CharacterManager::SetCurrentCharacter(CharacterTypes::Witch);
    WeaponManager::Buy(WeaponType::Wep_Axe_01);
    WeaponManager::SetCurrent(WeaponType::Wep_Axe_01);

    ReloadMenuScene();
    const auto body = Find<SkinnedMeshRenderer>("CharacterPreview._modelRenderer");
    EXPECT_EQ(body->SharedMesh(), Resources::Load<Mesh>("Models/Heroes/Witch"));
    EXPECT_EQ(Find<MeshFilter>("CharacterPreview._weaponMeshFilter")->SharedMesh(),
              Resources::Load<Mesh>("Models/Weapons/Wep_Axe_01"));

    // With the scene loaded, the same renderer must follow a change of character at once, without
    // another reload.
    CharacterManager::SetCurrentCharacter(CharacterTypes::DarkElf);
    EXPECT_EQ(body->SharedMesh(), Resources::Load<Mesh>("Models/Heroes/DarkElf"));
}

TEST_F(MenuTest, DraggingTurnsTheHeroAndATapOpensTheShop) {
    const Transform& hero = CharacterPreview::Instance()->GetTransform();
    // The touch moves by 0.05 of the screen, from 0.5 to 0.45, which adds 64 degrees to the
    // resting angle of 22. It must count as a drag only, so the main page stays in front.
    Play("touch 0 down 0.5 0.5\ntouch 0 move 0.45 0.5\ntouch 0 up 0.45 0.5\nwait 1");
    EXPECT_NEAR(hero.LocalEulerAngles().y, 22.0f + 64.0f, 0.1f);
    EXPECT_EQ(Drive::FrontViewName(), "MainPage");

    Play("tap CharacterRotationArea\nuntil ShopPage\nwait 0.5");
    EXPECT_THAT(Output(), HasSubstr("event shop_characters_opened"));
    // Opening the shop also undoes the drag: the angle is back from 86 to 22 degrees.
    EXPECT_NEAR(hero.LocalEulerAngles().y, 22.0f, 0.1f);
}

TEST_F(MenuTest, TheCameraAndTheHeroReturnFromAnotherPose) {
    const Transform& camera = UICameraManager::Instance()->Camera()->GetTransform();
    const Transform& hero = CharacterPreview::Instance()->GetTransform();
    // The home positions are copies, while camera and hero are references that show the current
    // pose at every check.
    const Vector3 cameraHome = camera.Position();
    const Vector3 heroHome = hero.Position();

    UICameraManager::Instance()->Move({7.0f, 2.0f, 0.0f}, 223.0f);
    driver->Wait(0.4);
    EXPECT_NEAR(camera.EulerAngles().y, 223.0f, 0.01f);
    // Move is given a position and a turn of 223 degrees but no tilt; the 9 degrees come from the
    // camera manager.
    EXPECT_NEAR(camera.EulerAngles().x, 9.0f, 0.01f);
    EXPECT_NE(hero.Position(), heroHome);

    UICameraManager::Instance()->SetInitialValuesCamera();
    driver->Wait(0.4);
    // Exact equality, so the return has to end on the stored pose itself and not merely close to
    // it.
    EXPECT_EQ(camera.Position(), cameraHome);
    EXPECT_EQ(hero.Position(), heroHome);
}

TEST_F(MenuTest, FlyingCoinsShowTheBalanceOfTheirArrival) {
    CurrencyManager::SetCoins(100);
    // The balance is 150 from here on, but the text stays at 100 while the coins are in flight.
    CurrencyManager::AddCoins(50, Vector3());
    driver->Wait(0.2);
    EXPECT_EQ(TextOf("CurrencyPanel._coinsText"), "100");

    // Spending shows at once: 150 - 120 = 30. When the earlier coins land, the text must still
    // read 30, not the 150 that was right when they set off.
    CurrencyManager::SpendCoins(120);
    CurrencyManager::SetGems(7);
    EXPECT_EQ(TextOf("CurrencyPanel._coinsText"), "30");
    CurrencyManager::AddGems(2, Vector3());
    driver->Wait(2.0);
    EXPECT_EQ(TextOf("CurrencyPanel._coinsText"), "30");
    EXPECT_EQ(TextOf("CurrencyPanel._crystalsText"), "9");
}

TEST_F(MenuTest, TheDialogRunsTheAnswersCallbackAndForgetsBoth) {
    std::string answers;
    const ViewParam question =
        ViewParam("Message", "Leave?").Add("PositiveAction", [&] { answers += "yes"; }).Add("NegativeAction", [&] {
            answers += "no";
        });
    const auto ask = [&](SharedViewParam param, const std::string& button) {
        MessageBoxManager::Open<DialogMessageBox>(param);
        Play("until DialogMessageBox");
        // Read before the taps, as the dialog is gone once the main page is in front. The button
        // is tapped twice, yet each question adds its answer just once.
        const std::string text = TextOf("DialogMessageBox._messageText");
        const std::string tap = "tap DialogMessageBox." + button + "\n";
        Play(tap + tap + "until MainPage");
        return text;
    };
    EXPECT_EQ(ask(question, "_negativeButton"), "Leave?");
    EXPECT_EQ(ask(question, "_positiveButton"), "Leave?");
    // Without parameters the dialog falls back to its default text, and the positive button must
    // not run the callback of the question before: answers stays "noyes".
    EXPECT_EQ(ask({}, "_positiveButton"), "ARE YOU SURE ABOUT<br>THAT?");
    EXPECT_EQ(answers, "noyes");
}

TEST_F(MenuTest, AMonologShoutsAndClosesAtAnyTouch) {
    // The key is lower case here, unlike the "Message" of the dialog.
    MessageBoxManager::Open<Monolog>(ViewParam("message", "Not enough coins!"));
    Play("until Monolog");
    EXPECT_EQ(TextOf("Monolog._message"), "NOT ENOUGH COINS!");
    // The tap aims at the play button but only closes the monolog; had it gone through, the mode
    // popup would be in front.
    Play("tap MainPage._playButton\nwait 2");
    EXPECT_EQ(Drive::FrontViewName(), "MainPage");
}

class LevelBarTest : public FrontEndTest {
protected:
    /// The experience of a match, and the main page's next opening.
    void ReturnWith(int experience) {
        LaunchToMainPage();
        Play("wait 1\ntap MainPage._weaponsButton\nuntil ShopPage");
        // Set while the shop covers the main page, so the new value is first met when that page
        // reopens.
        GlobalLevel::SetExperience(experience);
        BasePage::CloseLast();
    }

    /// Works through the reward popup, and counts the claims.
    int ClaimAll() {
        int claims = 0;
        // The handler refers to the local counter, so it has to be unsubscribed before this method
        // returns.
        const Subscription counting = RewardController::Received->Subscribe([&](RewardType) { ++claims; });
        Play("until RewardPopup");
        // The limit of 100 tries ends the loop if the popup never leaves; the count then exposes
        // the failure.
        for (int tries = 0; tries < 100 && Drive::FrontViewName() == "RewardPopup"; ++tries) ClaimOrOpenChest();
        RewardController::Received->Unsubscribe(counting);
        return claims;
    }

    // Does one step only: a closed chest takes two calls, one to open it and one to claim it, but
    // counts as one claim.
    void ClaimOrOpenChest() {
        const Ref<SceneObject> chest = Drive::Target::Parse("RewardPopup._chestArea").Find();
        Play(chest ? "tap RewardPopup._chestArea\nwait 2" : "tap RewardPopup._claimButton\nwait 2");
    }

    // The marker's place along the bar, from 0 to 1: its local x divided by the bar's full length.
    static float MarkerShare() {
        const float length = Find<ProgressBarSR>("StepProgressBar._levelProgressBar")->MaxSize();
        return Drive::Target::Parse("StepProgressBar._stepItem").Find()->GetTransform().LocalPosition().x / length;
    }
};

TEST_F(LevelBarTest, OffersTheStepsReachedAndMovesOnToTheNext) {
    ReturnWith(70);
    // With 70 of 100 points, the steps at one third and two thirds are reached. The marker starts
    // at the first of them and, after two claims, stands at the end of the bar.
    EXPECT_NEAR(MarkerShare(), 1.0f / 3.0f, 0.001f);
    EXPECT_EQ(ClaimAll(), 2);
    Play("until MainPage\nwait 1");
    EXPECT_NEAR(MarkerShare(), 1.0f, 0.001f);
    EXPECT_NEAR(Find<ProgressBarSR>("StepProgressBar._levelProgressBar")->Value(), 0.7f, 0.001f);
    EXPECT_EQ(TextOf("StepProgressBar._levelProgressText"), "70/100");
}

TEST_F(LevelBarTest, RewardsOfOutgrownTracksOutliveAQuit) {
    ReturnWith(260);  // all 3 steps of level 1, the 4 of level 2 and the first of level 3
    Play("until RewardPopup\nwait 1");
    EXPECT_THAT(Output(), HasSubstr("Receiving awards for 2 levels. Rewards count: 8"));
    ClaimOrOpenChest();

    // Quits with one of the eight rewards claimed; the other seven must come back from storage.
    Launch();
    EXPECT_EQ(ClaimAll(), 7);
    Play("until MainPage\nwait 2");
    EXPECT_EQ(Drive::FrontViewName(), "MainPage");
    EXPECT_EQ(TextOf("StepProgressBar._levelText"), "Lvl <s=1.8>3</s>");
    EXPECT_NEAR(MarkerShare(), 0.5f, 0.001f);
}

TEST_F(LevelBarTest, APlayerWhoIsOffToTheNextMatchGetsTheRewardAfterIt) {
    ReturnWith(40);
    // Taps play straight after the return, without waiting for the reward popup, which must then
    // stay away during the match.
    Play("tap MainPage._playButton\nuntil ModeSelectionPopup\ntap ModeSelectionPopup._fightModeButton");
    Play("until HUD\nwait 1");
    EXPECT_EQ(Drive::FrontViewName(), "HUD");
    BasePage::CloseLast();
    EXPECT_EQ(ClaimAll(), 1);
}

}  // namespace
