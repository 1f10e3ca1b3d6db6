/*
 * Fills one shop tile from its offer and passes the button's click on with the tile itself as
 * argument, so one handler can serve several tiles and read the offer back through Data.
 */
#include "game/screens/shop/shop_item.h"

#include "platform/platform.h"

using namespace Platform;

void ShopItem::Describe(Fields<ShopItem>& fields) {
    fields.Required("_value", &ShopItem::_value);
    fields.Required("_currency", &ShopItem::_currency);
    fields.Required("_fadeSprite", &ShopItem::_fadeSprite);
    fields.Optional("_button", &ShopItem::_button);
}

void ShopItem::OnWake() {
    GetButton().Click.Subscribe(this, [this] { Click.Raise(*this); });
}

// Falls back to the Button on the same object and keeps it, so a Set that comes before OnWake
// works too. One of the two must exist, since the result is dereferenced.
Button& ShopItem::GetButton() {
    if (!_button) _button = GetComponent<Button>();
    return *_button;
}

void ShopItem::Set(const ShopData& data, bool canReward) {
    _data = data;
    _value->SetValue(std::to_string(data.CountPurchased));
    switch (data.TypePurchased) {
        case TypePurchased::Coins:
            SetInteractively(true);
            _currency->SetValue(fmt::format("{}  <s=0.85><q=gems></s>", data.CountGems));
            break;
        case TypePurchased::Daily:
            SetInteractively(canReward);
            _currency->SetValue("DAILY FREE");
            break;
        default: throw std::out_of_range("Unknown type of purchase");
    }
}

void ShopItem::SetInteractively(bool interactively) {
    _fadeSprite->SetEnabled(!interactively);
    GetButton().Interactively = interactively;
}
