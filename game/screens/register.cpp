/*
 * Makes the screens known to the platform's registry. It first adds the component types, grouped
 * roughly by widgets, startup, menu, match, rewards and shop, and then ties static functions to
 * the startup phases. A new component that belongs here needs its header above and its name in one
 * of the lists.
 */
#include "game/screens/register.h"

#include "game/screens/bases/animated_message_box.h"
#include "game/screens/bases/animated_popup.h"
#include "game/screens/bases/page.h"
#include "game/screens/match/bonus_level_panel.h"
#include "game/screens/match/game_over_popup.h"
#include "game/screens/match/hud.h"
#include "game/screens/match/leaderboard_element.h"
#include "game/screens/match/level_indicator.h"
#include "game/screens/match/list_of_kills.h"
#include "game/screens/match/rechargeable_button.h"
#include "game/screens/match/statistics_popup.h"
#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/character_rotation_area.h"
#include "game/screens/menu/currency_panel.h"
#include "game/screens/menu/dialog_message_box.h"
#include "game/screens/menu/level_selection_popup.h"
#include "game/screens/menu/main_page.h"
#include "game/screens/menu/mode_selection_popup.h"
#include "game/screens/menu/monolog.h"
#include "game/screens/menu/name_input_popup.h"
#include "game/screens/menu/ui_camera_manager.h"
#include "game/screens/rewards/daily_reward_popup.h"
#include "game/screens/rewards/reward_indicator.h"
#include "game/screens/rewards/reward_popup.h"
#include "game/screens/shop/character_tab_content.h"
#include "game/screens/shop/shop_page.h"
#include "game/screens/shop/shop_tab_content.h"
#include "game/screens/shop/weapon_tab_content.h"
#include "game/screens/startup/entry_point.h"
#include "game/screens/startup/loading_page.h"
#include "game/screens/startup/loading_processing.h"
#include "game/screens/startup/privacy_policy.h"
#include "game/screens/startup/scene_loading_page.h"
#include "game/screens/startup/scene_transition.h"
#include "game/screens/startup/splash_screen.h"
#include "game/screens/widgets/additional_button.h"
#include "game/screens/widgets/fps_meter.h"
#include "game/screens/widgets/level_step_item.h"
#include "game/screens/widgets/narrow_screen_scaler.h"
#include "game/screens/widgets/popup_message.h"
#include "game/screens/widgets/sprite_scaler.h"
#include "game/screens/widgets/ui_button.h"
#include "game/screens/widgets/vertical_grid_view.h"

namespace Ravelmark {

void RegisterScreens(Platform::Registry& registry) {
    using namespace Quorvane::UI;
    using Platform::StartupPhase;

    // The types are template arguments, so a misspelt or undeclared name stops the build instead
    // of failing at run time.
    registry.AddComponents<FadeScreen, Button, UIButton, AdditionalButton, PopupMessage, ProgressBarSR>();
    registry.AddComponents<VerticalGridView, SpriteScaler, NarrowScreenScaler, FPSMeter, LevelStepItem>();

    registry.AddComponents<SplashScreen, LoadingPage, SceneLoadingPage, PrivacyPolicy>();
    registry.AddComponents<LoadingProcessing, SceneTransition>();

    // The menu code reaches CharacterPreview, UICameraManager and CurrencyPanel through their
    // static Instance, and checks it before use.
    registry.AddComponents<CharacterPreview, UICameraManager, CharacterRotationArea, CurrencyPanel>();
    // StepProgressBar is a plain component, not a view: MainPage requires a reference to it and
    // calls its Init.
    registry.AddComponents<MainPage, StepProgressBar, ModeSelectionPopup, LevelSelectionPopup, NameInputPopup>();
    // These two derive from AnimatedMessageBox, unlike the AnimatedPopup classes in the line
    // above.
    registry.AddComponents<DialogMessageBox, Monolog>();
    registry.AddComponents<HUD, LevelIndicator, RechargeableButton, ListOfKills, KillListElement, LeaderboardElement>();
    registry.AddComponents<BonusLevelPanel, BonusItemButton, GameOverPopup, StatisticsPopup>();

    // RewardPopup is opened by StepProgressBar with a list of rewards, DailyRewardPopup by its own
    // TryShowPopup.
    registry.AddComponents<RewardPopup, RewardIndicator, DailyRewardPopup, DailyRewardElement>();
    // ShopPage receives its section as a number from MenuNavigation::OpenShop, for example 1 for
    // Weapons.
    registry.AddComponents<ShopPage, ShopTabContent, ShopItem, CharacterTabContent, WeaponTabContent>();
    registry.AddComponents<WeaponList, CharacteristicsItem, CommonWeaponElement, RareWeaponElement>();
    registry.AddComponents<CharacterUpdateElement, EpicWeaponElement, LegendaryWeaponElement>();

    // The functions are handed over here, not called. EntryPoint is added to BeforeSceneLoad ahead
    // of the page, popup and message box initialisers, so moving these lines may change the order
    // in which they run.
    registry.OnStartup(StartupPhase::SubsystemRegistration, EntryPoint::SubsystemRegistration);
    registry.OnStartup(StartupPhase::BeforeSceneLoad, EntryPoint::BeforeSceneLoad);
    registry.OnStartup(StartupPhase::BeforeSceneLoad, Page::Initialization);
    registry.OnStartup(StartupPhase::BeforeSceneLoad, Popup::Initialization);
    registry.OnStartup(StartupPhase::BeforeSceneLoad, MessageBox::Initialization);
    registry.OnStartup(StartupPhase::AfterSceneLoad, EntryPoint::AfterSceneLoad);
}

}  // namespace Ravelmark
