/*
 * Offers one coin reward per local calendar day, from a repeating cycle. Preferences keep the
 * index of the next day and the date of the last claim. Each opening turns them into _day, which
 * places the frame and tells Claim what to pay; Claim then stores the new date and index.
 */
#include "game/screens/rewards/daily_reward_popup.h"

#include <charconv>

#include "foundation/engine_extensions/transform_extensions.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/profile/currency_manager.h"
#include "platform/core/calendar.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"

using namespace Platform;
using namespace Quorvane;
using namespace Quorvane::UI;
using namespace std::chrono;

namespace {

constexpr std::string_view DayKey = "DailyRewardDay";
constexpr std::string_view TimeStampKey = "DailyRewardTimeStamp";

constexpr DailyRewardPopup::Date EarliestDate = local_days(year(1) / January / 1);
constexpr DailyRewardPopup::Date EndOfDates = local_days(year(10000) / January / 1);

constexpr double CloseDelay = 0.5;  // real seconds

local_days Today() { return floor<days>(Calendar::LocalNow()); }

// Compares dates, not hours: after a claim at 23:59 the next reward is due at midnight.
bool IsRewardDue() { return Today() - DailyRewardPopup::LastRewardDate() >= days(1); }

}  // namespace

void DailyRewardPopup::Describe(Fields<DailyRewardPopup>& fields) {
    fields.Inherit<AnimatedPopup>();
    fields.Required("_collectButton", &DailyRewardPopup::_collectButton);
    fields.Required("_rewards", &DailyRewardPopup::_rewards);
    fields.Required("_rewardCards", &DailyRewardPopup::_rewardCards);
    fields.Required("_selectionFrame", &DailyRewardPopup::_selectionFrame);
}

void DailyRewardPopup::TryShowPopup() {
    if (IsRewardDue()) PopupManager::Open<DailyRewardPopup>();
}

int DailyRewardPopup::CurrentDay() { return Preferences::GetInt(DayKey); }

void DailyRewardPopup::SetCurrentDay(int day) { Preferences::SetInt(DayKey, day); }

DailyRewardPopup::Date DailyRewardPopup::LastRewardDate() {
    const std::string text = Preferences::GetString(TimeStampKey);
    const char* const end = text.data() + text.size();
    std::int64_t ticks = 0;
    // The whole text must be a number. An overflowing one also ends at the last digit but leaves
    // ticks at 0, so it gives the earliest date, just as broken, negative or too large values do,
    // and a reward is due.
    const bool isNumber = std::from_chars(text.data(), end, ticks).ptr == end;
    const bool isDate = isNumber && ticks >= 0 && Ticks(ticks) < EndOfDates - EarliestDate;
    return isDate ? EarliestDate + Ticks(ticks) : EarliestDate;
}

void DailyRewardPopup::SetLastRewardDate(Date date) {
    Preferences::SetString(TimeStampKey, std::to_string((date - EarliestDate).count()));
}

void DailyRewardPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    _collectButton->Click.Subscribe(this, [this] { StartRoutine(Claim()); });
    // With fewer cards than days in the cycle, at() throws here.
    for (int day = 0; day < CycleLength(); ++day) _rewardCards.at(day)->Set(_rewards[day], day + 1);
}

void DailyRewardPopup::OnOpenStart(const ViewParam*) {
    const bool isDue = IsRewardDue();
    _collectButton->SetVisible(isDue);
    _collectButton->SetEnabled(isDue);

    const int next = Mod(CurrentDay(), CycleLength());
    // With a stored 3 in a cycle of 7, a due reward selects index 3; otherwise the frame goes to
    // index 2, the day before it.
    _day = isDue ? next : Mod(next - 1, CycleLength());
    TransformExtensions::SetPositionX(*_selectionFrame, _rewardCards[_day]->GetTransform().Position().x);
}

Routine DailyRewardPopup::Claim() {
    const int amount = _rewards[_day];
    AnalyticsEvents::SoftGained("Daily reward", amount);
    CurrencyManager::AddCoins(amount, _rewardCards[_day]->GetTransform().Position());
    // The date and the day are stored before the delay, so TryShowPopup finds nothing due while
    // the popup is still closing.
    SetLastRewardDate(Today());
    // Wraps at the end of the cycle: after index 6 of 7 comes 0.
    SetCurrentDay(Mod(_day + 1, CycleLength()));
    AnalyticsEvents::DailyRewardClaimed(CurrentDay());
    _collectButton->SetEnabled(false);

    co_await RealSeconds(CloseDelay);
    Close();
}
