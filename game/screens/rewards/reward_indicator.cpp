/*
 * Counts the received rewards of one type, stores the count and shows it on a badge. Waking loads
 * the stored count before it subscribes; from then on a matching reward adds one and opening the
 * matching shop tab sets 0, both through `SetCount`, which saves and redraws together.
 */
#include "game/screens/rewards/reward_indicator.h"

#include "game/progression/rewards/reward_controller.h"
#include "game/progression/saturating.h"
#include "game/screens/shop/shop_page.h"
#include "platform/core/names.h"
#include "platform/storage/preferences.h"

using namespace Platform;

void RewardIndicator::OnWake() {
    SetCount(Preferences::GetInt(Key()));
    RewardController::Received->Subscribe(this, &RewardIndicator::OnReceived);
    ShopPage::TabSelected->Subscribe(this, &RewardIndicator::OnTabSelected);
}

std::string RewardIndicator::Key() const { return "notifier_" + EnumName(_rewardType); }

void RewardIndicator::SetCount(int count) {
    // Only a change is written: going from 2 to 2 leaves the preferences alone.
    if (std::exchange(_count, count) != count) Preferences::SetInt(Key(), count);
    _sprite->SetEnabled(count != 0);
    _value->SetVisible(count != 0);
    _value->SetValue(std::to_string(count));
}

void RewardIndicator::OnReceived(RewardType type) {
    if (type == _rewardType) SetCount(Saturating::Add(_count, 1));
}

void RewardIndicator::OnTabSelected(int index) {
    if ((index == ShopPage::WeaponsTab && _rewardType == RewardType::Weapon) ||
        (index == ShopPage::CharactersTab && _rewardType == RewardType::Character)) {
        SetCount(0);
    }
}
