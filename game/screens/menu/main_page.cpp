/*
 * Runs the menu's home page. Its buttons lead to the mode and level popups and to two sections of
 * the shop, and each completed opening starts Welcome. Welcome is a chain of waits: the name
 * popup, then the step bar with its rewards, then the daily reward if the page is still open.
 * Moves to and from the HUD skip the page's own animation.
 */
#include "game/screens/menu/main_page.h"

#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/catalogue/sounds.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/profile/player_data.h"
#include "game/progression/rewards/reward_controller.h"
#include "game/screens/match/hud.h"
#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/currency_panel.h"
#include "game/screens/menu/level_selection_popup.h"
#include "game/screens/menu/menu_navigation.h"
#include "game/screens/menu/mode_selection_popup.h"
#include "game/screens/menu/name_input_popup.h"
#include "game/screens/rewards/daily_reward_popup.h"

using namespace Platform;
using namespace Quorvane;
using namespace Quorvane::UI;
using MenuNavigation::ShopSection;
using Ravelmark::Gameplay::Meta::GlobalLevel;

namespace {

constexpr float MusicFadeTime = 1.0f;

/// The HUD moves this page on and off the screen itself, behind its curtain.
bool IsHud(Ref<View> view) { return static_cast<bool>(view.As<HUD>()); }

}  // namespace

void MainPage::Describe(Fields<MainPage>& fields) {
    fields.Inherit<View>();
    fields.Required("_playButton", &MainPage::_playButton);
    fields.Required("_levelsButton", &MainPage::_levelsButton);
    fields.Required("_weaponsButton", &MainPage::_weaponsButton);
    fields.Required("_characterButton", &MainPage::_characterButton);
    fields.Required("_stepProgressBar", &MainPage::_stepProgressBar);
}

void MainPage::OnCreate() {
    _playButton->Click.Subscribe([] {
        AnalyticsEvents::BattleButtonClicked();
        PopupManager::Open<ModeSelectionPopup>();
    });
    _levelsButton->Click.Subscribe([] { PopupManager::Open<LevelSelectionPopup>(); });
    _weaponsButton->Click.Subscribe([] { MenuNavigation::OpenShop(ShopSection::Weapons); });
    _characterButton->Click.Subscribe([] { MenuNavigation::OpenShop(ShopSection::Characters); });
    _stepProgressBar->Init();
}

// StartMatch hides the currency panel, so each opening has to show it again.
void MainPage::OnOpenStart(const ViewParam*) {
    if (const auto currencies = CurrencyPanel::Instance()) currencies->SetVisible(true);
    SoundManager::PlayMusic(Sounds::MainTheme::mainMenu(), true, MusicFadeTime, MusicFadeTime, BlendType::Fade);
}

// Coming from the HUD, the opening is reported complete at once and the character preview is left
// alone; from other views the preview is brought forward before the base animation starts.
void MainPage::PlayAnimationOpen(Ref<View> previousView) {
    if (IsHud(previousView)) return CompleteAnimationOpen();

    if (const auto preview = CharacterPreview::Instance()) {
        preview->SetInForeground(true);
        preview->SetCameraVisibility(true);
    }
    Page::PlayAnimationOpen(previousView);
}

void MainPage::PlayAnimationClose(Ref<View> nextView) {
    if (IsHud(nextView)) return CompleteAnimationClose();
    Page::PlayAnimationClose(nextView);
}

Task<> MainPage::Welcome() {
    if (!PlayerData::IsLoggedIn()) co_await AskForName();

    // The short path needs both conditions: the track belongs to the present level, and no earlier
    // reward is waiting. A player at level 5 with a track for level 4 goes to UpdateForNewLevel.
    if (GlobalLevel::Value() == RewardController::CurrentLevel() && RewardController::Pending().empty()) {
        co_await _stepProgressBar->UpdateProgress(true, {});
    } else {
        co_await _stepProgressBar->UpdateForNewLevel({});
    }
    // The waits above may have taken long, and the player may have left the page, so this is
    // checked again before offering anything.
    if (!co_await MenuNavigation::WaitForIdleMainPage()) co_return;

    DailyRewardPopup::TryShowPopup();
}

Task<> MainPage::AskForName() {
    // The flag is shared between the popup's callback and the wait below, so it lives as long as
    // either of them holds it.
    const auto answered = std::make_shared<bool>(false);
    ViewParam param;
    param.Close = [answered] { *answered = true; };
    PopupManager::Open<NameInputPopup>(param);
    co_await WaitUntil([answered] { return *answered; });
}
