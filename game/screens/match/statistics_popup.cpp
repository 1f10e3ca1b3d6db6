/*
 * Shows what a finished match brought and pays its coins and experience a second time when a video
 * has been watched. Opening stores the statistics from the parameter and draws them; the x2 button
 * starts the base's PlayVideo, which comes back through OnVideoWatched to credit, redraw and hide
 * the button. A video without a reward leaves the button in place for another try.
 */
#include "game/screens/match/statistics_popup.h"

#include "game/gameplay/match/game_instance.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/profile/currency_manager.h"
#include "game/progression/profile/global_level.h"
#include "platform/core/number_text.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;
using Meta::GlobalLevel;

void StatisticsPopup::Describe(Fields<StatisticsPopup>& fields) {
    fields.Inherit<VideoOfferPopup>();
    fields.Required("_levelText", &StatisticsPopup::_levelText);
    fields.Required("_levelXpText", &StatisticsPopup::_levelXpText);
    fields.Required("_levelProgressBar", &StatisticsPopup::_levelProgressBar);
    fields.Required("_killsText", &StatisticsPopup::_killsText);
    fields.Required("_damageText", &StatisticsPopup::_damageText);
    fields.Required("_coinsText", &StatisticsPopup::_coinsText);
    fields.Required("_xpText", &StatisticsPopup::_xpText);
    fields.Required("_x2Button", &StatisticsPopup::_x2Button);
}

// The base's close areas stay unbound: closing that way would leave the player in a match that has ended.
void StatisticsPopup::OnCreate() {
    _x2Button->Click.Subscribe(this, [this] { PlayVideo("x2 in the statistics page", _x2Button); });
    CloseButton->Click.Subscribe(this, &StatisticsPopup::Decline);
}

void StatisticsPopup::OnOpenStart(const Quorvane::UI::ViewParam* param) {
    VideoOfferPopup::OnOpenStart(param);
    DrawLevel();
    // Cleared first, so that an opening without statistics can't reward those of an earlier one.
    _statistics.reset();
    if (param && param->ContainsKey(PlayerStatisticsKey)) {
        _statistics = param->Get<PlayerStatistics>(PlayerStatisticsKey);
        DrawTotals();
        AnalyticsEvents::BattleEnded(_statistics->Xp, GameInstance::BattleNumber());
    }
    // A reward in an earlier opening has hidden it.
    _x2Button->Show();
}

void StatisticsPopup::OnVideoWatched() {
    if (!_statistics) return;
    // The match has credited its coins and experience once already, kill by kill.
    if (_statistics->Coins != 0) CurrencyManager::AddCoins(_statistics->Coins);
    // Doubled only after the credit: with 30 coins the player gets 30 more and the page shows 60.
    _statistics->Coins *= 2;
    GlobalLevel::AddExperience(_statistics->Xp);
    _statistics->Xp *= 2;
    // Drawn again because the added experience can change the level as well as the bar.
    DrawLevel();
    DrawTotals();
    _x2Button->Hide();
}

void StatisticsPopup::DrawLevel() {
    _levelProgressBar->SetValue(GlobalLevel::CurrentProgress());
    _levelText->SetValue(fmt::format("Lvl {}", GlobalLevel::Value()));
    _levelXpText->SetValue(fmt::format("{}/{}", GlobalLevel::Experience(), GlobalLevel::ExperienceRange().Max));
}

// Needs _statistics to be set, which both callers make sure of first.
void StatisticsPopup::DrawTotals() {
    _killsText->SetValue(std::to_string(_statistics->Kills));
    _damageText->SetValue(FloatText(_statistics->Damage));
    _coinsText->SetValue(std::to_string(_statistics->Coins));
    _xpText->SetValue(std::to_string(_statistics->Xp));
}
