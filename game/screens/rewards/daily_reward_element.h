/*
 * Shows one reward's amount and its day label. DailyRewardPopup fills the cards at creation, with
 * days counted from 1: Set(50, 1) gives "50" and "DAY 1".
 */
#pragma once

#include "text/text.h"

/// One day's card in the daily reward's cycle.
class DailyRewardElement final : public Platform::Component {
public:
    static void Describe(Platform::Fields<DailyRewardElement>& fields) {
        fields.Required("_count", &DailyRewardElement::_count);
        fields.Required("_day", &DailyRewardElement::_day);
    }

    void Set(int count, int day) {
        _count->SetValue(std::to_string(count));
        _day->SetValue(fmt::format("DAY {}", day));
    }

private:
    Platform::Ref<Quorvane::UI::Text> _count;
    Platform::Ref<Quorvane::UI::Text> _day;
};
