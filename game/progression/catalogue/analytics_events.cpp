/*
 * Turns each typed call into a named custom event with string keys and passes it to Analytics.
 * Calls with parameters go through the Send overload that refills the shared Params map; those
 * without use the other, which leaves the map alone. Nothing is checked or returned here, so an
 * empty string or a negative count is sent as it is.
 */
#include "game/progression/catalogue/analytics_events.h"

#include "foundation/services/analytics/analytics.h"

using Quorvane::Analytics;
using Quorvane::AnalyticsParams;

namespace {

Platform::Global<AnalyticsParams> Params;

// The map is emptied first, or keys of the last event would travel along: battle_levelup after
// soft_gained would also carry "reason" and "count". The service receives a pointer to this one
// map, which the next call with parameters refills.
void Send(std::string_view eventName, std::initializer_list<AnalyticsParams::Entry> parameters) {
    Params->clear();
    for (const auto& [key, value] : parameters) Params->TryAdd(key, value);
    Analytics::SendCustomEvent(eventName, &*Params);
}

void Send(std::string_view eventName) { Analytics::SendCustomEvent(eventName); }

}  // namespace

void AnalyticsEvents::SplashLoaderLoading(float duration) { Send("splash_loader_loading", {{"duration", duration}}); }

void AnalyticsEvents::AdsVideorewardSuccess(const std::string& type) {
    Send("ads_videoreward_success", {{"type", type}});
}

void AnalyticsEvents::AdsVideorewardDismiss(const std::string& reason, const std::string& type) {
    // The key is "reson" here but "reason" in soft_gained, so anyone who compares the two events
    // needs both spellings.
    Send("ads_videoreward_dismiss", {{"reson", reason}, {"type", type}});
}

void AnalyticsEvents::AdsInterstitialSuccess(const std::string& type) {
    Send("ads_interstitial_success", {{"type", type}});
}

void AnalyticsEvents::SoftGained(const std::string& reason, int count) {
    Send("soft_gained", {{"reason", reason}, {"count", count}});
}

// Separate from shop_dailyreward_claimed, which carries no day.
void AnalyticsEvents::DailyRewardClaimed(int day) { Send("daily_reward_claimed", {{"day", day}}); }

void AnalyticsEvents::ShopCharactersOpened() { Send("shop_characters_opened"); }

void AnalyticsEvents::ShopCharactersClicked(const std::string& name, const std::string& status) {
    Send("shop_characters_clicked", {{"name", name}, {"status", status}});
}

void AnalyticsEvents::ShopCharactersPurchased(const std::string& name) {
    Send("shop_characters_purchased", {{"name", name}});
}

void AnalyticsEvents::ShopCharactersUpgraded(const std::string& name, int level) {
    Send("shop_characters_upgraded", {{"name", name}, {"level", level}});
}

void AnalyticsEvents::ShopWeaponOpened() { Send("shop_weapon_opened"); }

void AnalyticsEvents::ShopWeaponClicked(const std::string& name, const std::string& status) {
    Send("shop_weapon_clicked", {{"name", name}, {"status", status}});
}

void AnalyticsEvents::ShopWeaponPurchased(const std::string& name) { Send("shop_weapon_purchased", {{"name", name}}); }

void AnalyticsEvents::ShopWeaponUpgraded(const std::string& name, int level) {
    Send("shop_weapon_upgraded", {{"name", name}, {"level", level}});
}

void AnalyticsEvents::ShopResourcesOpened() { Send("shop_resources_opened"); }

void AnalyticsEvents::ShopDailyRewardClaimed() { Send("shop_dailyreward_claimed"); }

// The string is the event's identity: a changed spelling would be counted as a different event,
// apart from those already sent.
void AnalyticsEvents::ShopNotEnoghCoins() { Send("shop_not_enogh_coins"); }

void AnalyticsEvents::BattleButtonClicked() { Send("battle_button_clicked"); }

void AnalyticsEvents::BattleStarted(const std::string& type, const std::string& levelType, int battleNumber) {
    Send("battle_started", {{"type", type}, {"level_type", levelType}, {"battle_number", battleNumber}});
}

void AnalyticsEvents::BattleEnemyKilled(int enemyNumber, int battleNumber) {
    Send("battle_enemy_killed", {{"enemy_number", enemyNumber}, {"battle_number", battleNumber}});
}

void AnalyticsEvents::BattleLevelUp(int level, int battleNumber) {
    Send("battle_levelup", {{"level", level}, {"battle_number", battleNumber}});
}

// Has the same keys as battle_booster_pickedup, so only the event name tells a chosen booster from
// a collected one.
void AnalyticsEvents::BattleBoosterChoose(const std::string& name, int battleNumber) {
    Send("battle_booster_choose", {{"name", name}, {"battle_number", battleNumber}});
}

void AnalyticsEvents::BattleBoosterPickedUp(const std::string& name, int battleNumber) {
    Send("battle_booster_pickedup", {{"name", name}, {"battle_number", battleNumber}});
}

void AnalyticsEvents::BattleChestOpened(int battleNumber) {
    Send("battle_chest_opened", {{"battle_number", battleNumber}});
}

void AnalyticsEvents::BattlePlayerDied(int battleNumber) {
    Send("battle_player_died", {{"battle_number", battleNumber}});
}

void AnalyticsEvents::BattleEnded(int score, int battleNumber) {
    Send("battle_ended", {{"score", score}, {"battle_number", battleNumber}});
}

// Carries no battle number, so the event alone does not say which match was left.
void AnalyticsEvents::BattleExit() { Send("battle_exit"); }
