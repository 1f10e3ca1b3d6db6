/*
 * Draws one shop card and reports clicks on it. `Take` fetches a blank that fits the rarity and
 * labels it, after which the owner sizes it and calls one of the four state setters. Those all go
 * through `SetLook`, which decides what is visible, and then fill in the price or the unlock text.
 * A card may be reused, so nothing should count on how its last user left it.
 */
#include "game/screens/shop/character_update_element.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/sounds.h"
#include "platform/core/names.h"
#include "platform/physics/collider_2d.h"
#include "platform/platform.h"

using namespace Platform;
using namespace Quorvane;
using Quorvane::UI::Recycler;

namespace {

constexpr float IconMargin = 0.2f;  // to the card's sides and top

// Each rarity has a class of its own, because the recycler finds a template by type.
Ref<CharacterUpdateElement> TakeBlank(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return Recycler::Get<CommonWeaponElement>();
        case Rarity::Rare: return Recycler::Get<RareWeaponElement>();
        case Rarity::Epic: return Recycler::Get<EpicWeaponElement>();
        case Rarity::Legendary: return Recycler::Get<LegendaryWeaponElement>();
    }
    // Reached only by a value outside the four enumerators.
    throw std::out_of_range("Unknown rarity");
}

}  // namespace

void CharacterUpdateElement::Describe(Fields<CharacterUpdateElement>& fields) {
    fields.Inherit<ListElement>();
    fields.Required("_background", &CharacterUpdateElement::_background);
    fields.Required("_foot", &CharacterUpdateElement::_foot);
    fields.Required("_lock", &CharacterUpdateElement::_lock);
    fields.Required("_lockBackground", &CharacterUpdateElement::_lockBackground);
    fields.Required("_coinsIcon", &CharacterUpdateElement::_coinsIcon);
    fields.Required("_coinsValue", &CharacterUpdateElement::_coinsValue);
    fields.Required("RareText", &CharacterUpdateElement::RareText);
    fields.Required("Icon", &CharacterUpdateElement::Icon);
    fields.Required("UnlockInfo", &CharacterUpdateElement::UnlockInfo);
}

Ref<CharacterUpdateElement> CharacterUpdateElement::Take(CollectionItem type, ::Rarity rarity) {
    const Ref<CharacterUpdateElement> card = TakeBlank(rarity);
    card->Type = type;
    card->Rarity = rarity;
    card->RareText->SetValue(EnumName(rarity));
    return card;
}

// The origin is the card's centre, so the foot goes half a height below it: a height of 4 puts it
// at -2.
void CharacterUpdateElement::SetSize(const Vector2& size) {
    ListElement::SetSize(size);
    BoxCollider()->SetSize(size);
    _background->SetSize(size);
    _lockBackground->SetSize(size);
    TransformExtensions::SetLocalPositionY(*_foot, -size.y / 2.0f);

    // The icon's height is measured from the foot, on the lower edge, so the difference is the
    // room from the icon up to the top. The icon is a square of the smaller fit: on a 3 by 4 card
    // with the icon at 1, the width allows 2.6 and the height 2.8, so it gets 2.6.
    const float heightAboveCaption = size.y - Icon->GetTransform().LocalPosition().y;
    Icon->SetSize(Vector2(std::min(size.x - 2.0f * IconMargin, heightAboveCaption - IconMargin)));
}

void CharacterUpdateElement::SetUnlocked() { SetLook(Look::Owned); }

void CharacterUpdateElement::SetPrice(int price) {
    SetLook(Look::ForSale);
    _coinsValue->SetValue(std::to_string(price));
}

void CharacterUpdateElement::SetUnlockLevel(int level) {
    SetLook(Look::Locked);
    UnlockInfo->SetValue(fmt::format("{} LEVEL", level));
}

void CharacterUpdateElement::SetComingSoon() {
    SetLook(Look::Locked);
    UnlockInfo->SetValue("Coming soon");
}

// Switches each part on or off explicitly, so any look can follow any other. Cards for sale and
// locked cards share the dark icon.
void CharacterUpdateElement::SetLook(Look look) {
    _lock->SetEnabled(look == Look::Locked);
    _lockBackground->SetEnabled(look == Look::Locked);
    UnlockInfo->SetVisible(look == Look::Locked);
    _coinsIcon->SetEnabled(look == Look::ForSale);
    _coinsValue->SetVisible(look == Look::ForSale);
    Icon->SetColor(look == Look::Owned ? Colors::White : LockedColor);
}

void CharacterUpdateElement::OnClick() {
    SoundManager::PlaySound(Sounds::UI::Select());
    Click.Raise(*this);
}
