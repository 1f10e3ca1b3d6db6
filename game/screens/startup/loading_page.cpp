/*
 * Loads everything the menu needs behind an input blocker, then moves on to the main page.
 * LoadGame runs as a routine and awaits one step at a time: first the pools, then the pages,
 * popups and message boxes. The blocker is taken before the routine starts, because its first line
 * uses it, and is held until this page has closed.
 */
#include "game/screens/startup/loading_page.h"

#include "game/gameplay/level/pools.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/screens/menu/main_page.h"
#include "game/screens/startup/privacy_policy.h"
#include "game/screens/startup/scene_loading_page.h"
#include "platform/physics/collider_2d.h"
#include "ui/views/base_message_box.h"

using namespace Platform;
using namespace Quorvane::UI;
using namespace Quorvane::ObjectPool;

bool LoadingPage::IsLoadPage(ViewType type) { return type != ViewType::Of<SceneLoadingPage>(); }

void LoadingPage::OnOpenComplete() {
    _blocker = Recycler::Get<Blocker>();
    StartRoutine(LoadGame());
}

void LoadingPage::OnCloseComplete() { Recycler::Release(std::exchange(_blocker, {})); }

Routine LoadingPage::LoadGame() {
    _blocker->Show(LayerManager::MessageBox());
    co_await Recycler::PrePool();
    co_await UIElements::PrePool();
    co_await PickUps::PrePool();
    co_await SkillEffects::PrePool();
    co_await PageManager::LoadAll(IsLoadPage, {});
    co_await PopupManager::LoadAll();
    co_await MessageBoxManager::LoadAll();

    // Sent after the last load, so the reported time includes all of them.
    AnalyticsEvents::SplashLoaderLoading(static_cast<float>(Time::Real()));
    if (PrivacyPolicy::Accepted()) {
        PageManager::Open<MainPage>();
    } else {
        AskForConsent();
    }
}

void LoadingPage::AskForConsent() {
    const Ref<Collider2D> barrier = _blocker->Collider();  // it lies in front of the popups too
    barrier->SetEnabled(false);

    ViewParam param;
    // The barrier is captured by value, so this callback does not depend on the page. It blocks
    // input again once the popup closes, before the main page opens.
    param.Close = [barrier] { barrier->SetEnabled(true); };
    param.Closed = [] { PageManager::Open<MainPage>(); };
    PopupManager::Open<PrivacyPolicy>(param);
}
