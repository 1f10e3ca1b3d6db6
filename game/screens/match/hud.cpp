/*
 * Moves the game between the menu and an arena, hiding the exchange of pages behind a curtain.
 * `OnOpenStart` stores the arena's index, the opening animation loads the scene through
 * `LoadAsync`, and `LevelOnLoaded` then binds the page to the match. Closing runs the other way:
 * `OnCloseStart` unbinds first, and the animation to the main page then unloads the arena through
 * `UnloadAsync`. `_gameInstance` is set only while the page is bound, so the methods that leave
 * the match use it as their guard.
 */
#include "game/screens/match/hud.h"

#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/catalogue/sounds.h"
#include "game/screens/match/bonus_level_panel.h"
#include "game/screens/match/leaderboard_element.h"
#include "game/screens/match/level_indicator.h"
#include "game/screens/match/list_of_kills.h"
#include "game/screens/match/rechargeable_button.h"
#include "game/screens/match/statistics_popup.h"
#include "game/screens/menu/dialog_message_box.h"
#include "game/screens/startup/scene_loading.h"
#include "game/screens/startup/scene_transition.h"
#include "ui/core/layer_manager.h"

using namespace Platform;
using namespace Quorvane::UI;
using Quorvane::SoundManager;
namespace SceneLoading = Ravelmark::SceneLoading;

namespace {

constexpr float CurtainFadeTime = 0.6f;  // seconds
constexpr double ShortestSwap = 1.0;     // behind the curtain, so that it does not merely flicker
constexpr float MusicFadeIn = 1.0f;

// Waits out what is left of the minimum: a load of 0.4 s adds 0.6 s, and one of 1.3 s adds
// nothing.
Task<> PadSwap(double startTime) {
    const double rest = ShortestSwap - (Time::Now() - startTime);
    if (rest > 0.0) co_await Seconds(rest);
}

Task<> Lift(Ref<SceneTransition> curtain, int layer) {
    co_await curtain->FadeOut(CurtainFadeTime, layer);
    // Released only after the fade, because the recycler may hand the curtain to someone else from
    // here on.
    Recycler::Release(curtain);
}

}  // namespace

void HUD::Describe(Fields<HUD>& fields) {
    fields.Inherit<Page>();
    fields.Required("_menuButton", &HUD::_menuButton);
    fields.Required("_buffsText", &HUD::_buffsText);
    fields.Required("_listOfKills", &HUD::_listOfKills);
    fields.Required("_levelIndicator", &HUD::_levelIndicator);
    fields.Required("_bonusLevelPanel", &HUD::_bonusLevelPanel);
    fields.Required("_leaderboardElements", &HUD::_leaderboardElements);
    fields.Required("_gamePadTransform", &HUD::_gamePadTransform);
    fields.Required("_skillButtonSlot1", &HUD::_skillButtonSlot1);
    fields.Required("_skillButtonSlot2", &HUD::_skillButtonSlot2);
    fields.Required("_attackButton", &HUD::_attackButton);
    fields.Required("_dashSkillButton", &HUD::_dashSkillButton);
    fields.Required("_powerAttackSkillButton", &HUD::_powerAttackSkillButton);
    fields.Required("_suffocationFogSkillButton", &HUD::_suffocationFogSkillButton);
    fields.Required("_whirlwindSkillButton", &HUD::_whirlwindSkillButton);
    fields.Required("_gravitySkillButton", &HUD::_gravitySkillButton);
    fields.Required("_attackIcon", &HUD::_attackIcon);
    fields.Required("_uiAtlas", &HUD::_uiAtlas);
}

void HUD::OnCreate() { _menuButton->Click.Subscribe(this, &HUD::OnMenuClicked); }

void HUD::OnOpenStart(const ViewParam* param) {
    if (!param) throw std::invalid_argument("The HUD needs to be told which arena to open");
    // Kept for the whole match, since the same index later tells `UnloadAsync` which scene to
    // remove.
    _levelIndex = param->Get<int>(LevelIndexKey);
}

// The previous page decides the route: a loading page can stay in view during the load, the main
// page needs the curtain first, and other views get the plain opening.
void HUD::PlayAnimationOpen(Ref<View> previousView) {
    if (previousView.As<ILoadingPage>()) {
        PlayAnimationOpenFromLoading(previousView);
    } else if (previousView.As<IMainPage>()) {
        EnterFromMenu(previousView);
    } else {
        Page::PlayAnimationOpen(previousView);
    }
}

Task<> HUD::EnterFromMenu(Ref<View> mainPage) {
    const Ref<SceneTransition> curtain = Recycler::Get<SceneTransition>();
    co_await curtain->FadeIn(CurtainFadeTime, LayerManager::Popup());
    mainPage->SetPosition2D(ParkingPosition);
    // Taken after the fade-in, so the minimum counts only the time the screen is fully covered.
    const double startTime = Time::Now();
    co_await LoadAsync();
    SetPosition2D({});
    co_await PadSwap(startTime);
    co_await Lift(curtain, LayerManager::Popup());
    CompleteAnimationOpen();
}

Task<> HUD::PlayAnimationOpenFromLoading(Ref<View> previousView) {
    // The loading page covers the load, so the curtain hides just the exchange of the two pages.
    // Its fades, 0.6 s each way, need no padding.
    co_await LoadAsync();
    const Ref<SceneTransition> curtain = Recycler::Get<SceneTransition>();
    co_await curtain->FadeIn(CurtainFadeTime, LayerManager::Popup());
    SetPosition2D({});
    previousView->SetPosition2D(ParkingPosition);
    co_await Lift(curtain, LayerManager::MessageBox());
    CompleteAnimationOpen();
}

Task<> HUD::LoadAsync() {
    co_await SceneLoading::UnloadingMainMenu();
    using namespace Sounds::BattleTheme;
    const std::array themes{Aggression(), Paranoia(), OrcChase(), OrchestraBattleFight()};
    SoundManager::PlayRandomMusic(true, MusicFadeIn, 0.0f, Quorvane::BlendType::Fade, themes);
    co_await Recycler::PrePool();
    co_await SceneLoading::LoadingSceneByIndex(_levelIndex);
    // Has to come last: it searches the loaded scene for the `GameInstance` and binds to its
    // character.
    LevelOnLoaded();
}

void HUD::OnMenuClicked() {
    MessageBoxManager::Open<DialogMessageBox>(ViewParam("PositiveAction", [this] { LoadMenu(); }));
}

void HUD::ShowStatistics() {
    if (!_gameInstance) return;  // the player has left through the menu meanwhile
    ViewParam param(StatisticsPopup::PlayerStatisticsKey, _gameInstance->GetPlayerController().Statistics());
    // Leaving the statistics leads to the menu. `LoadMenu` checks the match again, as it may be
    // gone by the time the popup calls back.
    PopupManager::Open<StatisticsPopup>(param.Add(VideoOfferPopup::NegativeActionKey, [this] { LoadMenu(); }));
}

void HUD::LoadMenu() {
    // `OnCloseStart` empties `_gameInstance`, so a second request during the closing neither
    // reports another exit nor closes again.
    if (!_gameInstance) return;  // on the way out already
    AnalyticsEvents::BattleExit();
    Close();
}

void HUD::OnCloseStart() {
    // Cancels the wait between the player's death and the game-over popup, which would otherwise
    // open over the menu.
    _cancellationTokenSource.Cancel();
    LevelOnUnload();
}

void HUD::PlayAnimationClose(Ref<View> nextView) {
    if (nextView.As<IMainPage>()) {
        ReturnToMenu(nextView);
    } else {
        Page::PlayAnimationClose(nextView);
    }
}

Task<> HUD::ReturnToMenu(Ref<View> mainPage) {
    const Ref<SceneTransition> curtain = Recycler::Get<SceneTransition>();
    co_await curtain->FadeIn(CurtainFadeTime, LayerManager::MessageBox());
    const double startTime = Time::Now();
    // Both pages are exchanged under the curtain; the menu page is put in place before its scene
    // has loaded.
    mainPage->SetPosition2D({});
    co_await UnloadAsync();
    SetPosition2D(ParkingPosition);
    co_await PadSwap(startTime);
    // The closing is complete before the curtain lifts, so whatever waits for it need not wait for
    // the fade.
    CompleteAnimationClose();
    co_await Lift(curtain, LayerManager::Popup());
}

Task<> HUD::UnloadAsync() {
    SoundManager::StopMusic();
    // Shared with the callback, so the flag stays valid for as long as either side holds it.
    const auto popupsClosed = std::make_shared<bool>(false);
    BasePopup::CloseAll([popupsClosed] { *popupsClosed = true; });
    // The arena must outlast the popups, whose actions may still refer to its units.
    co_await WaitUntil([&] { return *popupsClosed; });
    co_await SceneLoading::UnloadingSceneByIndex(_levelIndex);
    // Comes after the unloading, when the arena no longer holds on to its resources.
    Resources::ReleaseUnreferenced();
    // Reverses the switch-off in `LevelOnLoaded`, as the arena's own listener went with its scene.
    SoundManager::AudioListener().SetEnabled(true);
    co_await SceneLoading::LoadingMainMenu();
}
