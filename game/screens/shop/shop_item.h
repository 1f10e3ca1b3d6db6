#pragma once

#include "game/screens/widgets/button.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"

enum class TypePurchased { Coins = 1, Daily = 2 };

/// An offer of coins.
struct ShopData {
    ::TypePurchased TypePurchased = ::TypePurchased::Coins;
    int CountPurchased = 0;
    int CountGems = 0;  // the price
};

/// The tile of one offer.
class ShopItem : public Platform::Component {
public:
    Platform::Event<ShopItem&> Click;

    static void Describe(Platform::Fields<ShopItem>& fields);

    const ShopData& Data() const { return _data; }
    Button& GetButton();

    /// `canReward` says whether the free coins can be taken.
    virtual void Set(const ShopData& data, bool canReward);
    void SetInteractively(bool interactively);

private:
    void OnWake() override;

    Platform::Ref<Quorvane::UI::Text> _value;
    Platform::Ref<Quorvane::UI::Text> _currency;
    Platform::Ref<Platform::SpriteRenderer> _fadeSprite;
    Platform::Ref<Button> _button;

    ShopData _data;
};
