#pragma once

#include "game/progression/rewards/reward.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"

/// A badge that counts the rewards of one type, across launches, until the shop tab that holds them is opened.
class RewardIndicator final : public Platform::Component {
public:
    static void Describe(Platform::Fields<RewardIndicator>& fields) {
        fields.Required("_sprite", &RewardIndicator::_sprite);
        fields.Required("_value", &RewardIndicator::_value);
        fields.Required("_rewardType", &RewardIndicator::_rewardType);
    }

    int Count() const { return _count; }

private:
    void OnWake() override;

    std::string Key() const;
    void SetCount(int count);
    void OnReceived(RewardType type);
    void OnTabSelected(int index);

    Platform::Ref<Platform::SpriteRenderer> _sprite;
    Platform::Ref<Quorvane::UI::Text> _value;
    RewardType _rewardType = RewardType::Weapon;

    int _count = 0;
};
