#pragma once

#include <chrono>

#include "game/screens/bases/animated_popup.h"
#include "game/screens/rewards/daily_reward_element.h"
#include "game/screens/widgets/button.h"

/// Offers coins once each local day, from a cycle of cards that goes on where the player left it.
class DailyRewardPopup final : public AnimatedPopup {
public:
    /// A local date and time, in the unit in which it is stored.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    using Date = std::chrono::local_time<Ticks>;

    static void Describe(Platform::Fields<DailyRewardPopup>& fields);

    /// Opens the popup if today's coins have not been taken.
    static void TryShowPopup();

    /// The index of the next card to be claimed, as stored: it may lie outside the cycle.
    static int CurrentDay();
    static void SetCurrentDay(int day);
    /// The first day of the year 1 when nothing readable is stored.
    static Date LastRewardDate();
    static void SetLastRewardDate(Date date);

    /// Never negative.
    static int Mod(int x, int m) { return (x % m + m) % m; }

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;

    int CycleLength() const { return static_cast<int>(_rewards.size()); }
    Platform::Routine Claim();

    Platform::Ref<Button> _collectButton;
    std::vector<int> _rewards;  // coins, by day
    std::vector<Platform::Ref<DailyRewardElement>> _rewardCards;
    Platform::Ref<Platform::Transform> _selectionFrame;

    int _day = 0;  // the framed card
};
