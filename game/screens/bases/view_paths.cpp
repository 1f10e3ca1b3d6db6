// Where the template of each of the game's views lies.

#include "game/screens/bases/message_box.h"
#include "game/screens/bases/page.h"
#include "game/screens/bases/popup.h"
#include "game/screens/match/game_over_popup.h"
#include "game/screens/match/hud.h"
#include "game/screens/match/statistics_popup.h"
#include "game/screens/menu/dialog_message_box.h"
#include "game/screens/menu/level_selection_popup.h"
#include "game/screens/menu/main_page.h"
#include "game/screens/menu/mode_selection_popup.h"
#include "game/screens/menu/monolog.h"
#include "game/screens/menu/name_input_popup.h"
#include "game/screens/rewards/daily_reward_popup.h"
#include "game/screens/rewards/reward_popup.h"
#include "game/screens/shop/shop_page.h"
#include "game/screens/startup/loading_page.h"
#include "game/screens/startup/privacy_policy.h"
#include "game/screens/startup/scene_loading_page.h"

namespace Quorvane::UI {

// The two named paths must be set before the table, because its rows for `MainPage` and
// `LoadingPage` read them back. In the other order those rows would hold whatever the paths
// contained earlier.
void Page::Initialization() {
    *LoadingPagePath = "UI/Page/LoadingPage";
    *MainPagePath = "UI/Page/MainPage";
    *TypePath = {
        {ViewType::Of<ShopPage>(), "UI/Page/ShopPage"}, {ViewType::Of<SceneLoadingPage>(), "UI/Page/SceneLoadingPage"},
        {ViewType::Of<MainPage>(), *MainPagePath},      {ViewType::Of<LoadingPage>(), *LoadingPagePath},
        {ViewType::Of<HUD>(), "UI/Page/HUD"},
    };
}

// The key is the view's C++ type, so a new popup needs a row here besides its class. The
// assignment replaces the whole table, which makes a repeated call harmless but drops rows added
// before it.
void Popup::Initialization() {
    *TypePath = {
        {ViewType::Of<StatisticsPopup>(), "UI/Popup/StatisticsPopup"},
        {ViewType::Of<RewardPopup>(), "UI/Popup/RewardPopup"},
        {ViewType::Of<PrivacyPolicy>(), "UI/Popup/PrivacyPolicy"},
        {ViewType::Of<NameInputPopup>(), "UI/Popup/NameInputPopup"},
        {ViewType::Of<ModeSelectionPopup>(), "UI/Popup/ModeSelectionPopup"},
        {ViewType::Of<LevelSelectionPopup>(), "UI/Popup/LevelSelectionPopup"},
        {ViewType::Of<GameOverPopup>(), "UI/Popup/GameOverPopup"},
        {ViewType::Of<DailyRewardPopup>(), "UI/Popup/DailyRewardPopup"},
    };
}

// Both the type and the path must name the same view: a row that pairs one type with another's
// template still compiles. As above, the assignment discards earlier rows.
void MessageBox::Initialization() {
    *TypePath = {
        {ViewType::Of<Monolog>(), "UI/MessageBox/Monolog"},
        {ViewType::Of<DialogMessageBox>(), "UI/MessageBox/DialogMessageBox"},
    };
}

}  // namespace Quorvane::UI
