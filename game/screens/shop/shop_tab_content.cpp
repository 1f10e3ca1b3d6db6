/*
 * Sets up the coin offers and carries out their purchase. OnInit reads the day of the last free
 * reward and fills the tiles; a click then goes by the offer's type to BuyPack or ClaimFreeCoins.
 * The reward day lives both in memory and in the preferences, written by DateText in a form that
 * ParseDate can read back.
 */
#include "game/screens/shop/shop_tab_content.h"

#include <sstream>

#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/profile/currency_manager.h"
#include "game/screens/menu/monolog.h"
#include "platform/core/calendar.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"

using namespace Platform;
using namespace Quorvane::UI;
using namespace std::chrono;

namespace {

sys_days Today() { return floor<days>(Calendar::UtcNow()); }

std::string DateText(year_month_day date) {
    return fmt::format("{:02}/{:02}/{:04} 00:00:00", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()));
}

/// Month/day/year; a time after it is ignored.
std::optional<sys_days> ParseDate(const std::string& text) {
    std::istringstream stream(text);
    int monthNumber = 0, dayNumber = 0, yearNumber = 0;
    char firstSlash = 0, secondSlash = 0;
    stream >> monthNumber >> firstSlash >> dayNumber >> secondSlash >> yearNumber;
    if (!stream || firstSlash != '/' || secondSlash != '/') return std::nullopt;

    // The date is checked as a whole: 02/30/2025 has the right form but is no real day, so it
    // gives nothing.
    const year_month_day date = year(yearNumber) / monthNumber / dayNumber;
    return date.ok() ? std::optional<sys_days>(date) : std::nullopt;
}

}  // namespace

bool ShopTabContent::CanGetReward() const { return _dateLastReward != Today(); }

void ShopTabContent::OnInit() {
    // Text that is missing or unreadable counts as a claim made yesterday, which leaves today's
    // reward open.
    _dateLastReward = ParseDate(Preferences::GetString(RewardKey)).value_or(Today() - days(1));
    if (_items.size() < _data.size()) return;
    for (std::size_t row = 0; row < _data.size(); ++row) {
        _items[row]->Set(_data[row], CanGetReward());
        _items[row]->Click.Subscribe(this, &ShopTabContent::OnClick);
    }
}

void ShopTabContent::OnClick(ShopItem& item) {
    Log::Info("ShopTabContent OnClick");
    switch (item.Data().TypePurchased) {
        case TypePurchased::Coins: BuyPack(item); break;
        case TypePurchased::Daily: ClaimFreeCoins(item); break;
    }
}

void ShopTabContent::BuyPack(ShopItem& item) {
    const ShopData& pack = item.Data();
    // The price may equal the balance. With 300 gems the pack for 250 goes through and leaves 50;
    // with 40 gems even the pack for 50 only brings up the message.
    if (CurrencyManager::Gems() < pack.CountGems) {
        MessageBoxManager::Open<Monolog>(ViewParam("message", "Not enough gems!"));
        return;
    }
    AnalyticsEvents::SoftGained("Shop purchase", pack.CountPurchased);
    CurrencyManager::AddCoins(pack.CountPurchased, item.GetTransform().Position());
    CurrencyManager::SetGems(CurrencyManager::Gems() - pack.CountGems);
}

void ShopTabContent::ClaimFreeCoins(ShopItem& item) {
    // Claiming sets the date to today, so a second claim on the same UTC day ends here, whatever
    // state the tile is in.
    if (!CanGetReward()) return;
    _dateLastReward = Today();
    Preferences::SetString(RewardKey, DateText(_dateLastReward));

    AnalyticsEvents::SoftGained("Daily reward", item.Data().CountPurchased);
    AnalyticsEvents::ShopDailyRewardClaimed();
    CurrencyManager::AddCoins(item.Data().CountPurchased, item.GetTransform().Position());
    item.SetInteractively(false);
}
