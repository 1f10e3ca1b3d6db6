/*
 * Holds the moves out of the main menu, into the shop or into a match, and the check that the main
 * page makes before it offers something unasked. The stage objects are touched only if their
 * instances exist.
 */
#include "game/screens/menu/menu_navigation.h"

#include "game/screens/match/hud.h"
#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/currency_panel.h"
#include "game/screens/menu/ui_camera_manager.h"
#include "game/screens/shop/shop_page.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"

using namespace Quorvane::UI;

namespace MenuNavigation {
namespace {
constexpr float MatchStartYaw = 220.0f;
}

void OpenShop(ShopSection section) {
    if (!BasePage::IsOpened<ShopPage>()) PageManager::Open<ShopPage>(ViewParam("shopTab", static_cast<int>(section)));
}

void StartMatch(Arena arena) {
    if (const auto preview = CharacterPreview::Instance()) preview->SetCameraVisibility(false);
    if (const auto currencies = CurrencyPanel::Instance()) currencies->SetVisible(false);
    if (const auto camera = Ravelmark::UICameraManager::Instance()) camera->Move(MatchStartYaw);
    PageManager::Open<HUD>(ViewParam(HUD::LevelIndexKey, static_cast<int>(arena)));
}

// The page is checked after the wait, not before, since it may have been left while popups were
// up.
Platform::Task<bool> WaitForIdleMainPage() {
    co_await Platform::WaitUntil(BasePopup::IsStackEmpty);
    co_return BasePage::IsOpened<IMainPage>();
}

}  // namespace MenuNavigation
