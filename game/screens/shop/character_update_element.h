#pragma once

#include <variant>

#include "game/progression/characters/character_types.h"
#include "game/progression/rarity.h"
#include "game/progression/weapons/weapon_type.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"
#include "ui/core/controls.h"
#include "ui/lists/list_element.h"

using CollectionItem = std::variant<CharacterTypes, WeaponType>;

/// The card of a character or a weapon.
class CharacterUpdateElement : public Quorvane::UI::ListElement,
                               public Quorvane::UI::IClickable,
                               public Quorvane::UI::IReleasable {
public:
    /// The icon of what the player does not own.
    static constexpr Platform::Color LockedColor{0.0f, 0.0f, 0.0f, 0.25f};

    Platform::Event<CharacterUpdateElement&> Click;

    static void Describe(Platform::Fields<CharacterUpdateElement>& fields);

    /// Takes a card of that rarity's template from the recycler. Throws `std::out_of_range` for an unknown rarity.
    static Platform::Ref<CharacterUpdateElement> Take(CollectionItem type, ::Rarity rarity);

    /// Stretches the card, so that rosters of different lengths can fill the same panel.
    void SetSize(const Platform::Vector2& size) override;

    void SetUnlocked();
    void SetPrice(int price);
    void SetUnlockLevel(int level);
    void SetComingSoon();

    void OnClick() override;
    void OnReleased() override { Click.Clear(); }

    CollectionItem Type;
    ::Rarity Rarity = ::Rarity::Common;
    Platform::Ref<Quorvane::UI::Text> RareText;
    Platform::Ref<Platform::SpriteRenderer> Icon;
    Platform::Ref<Quorvane::UI::Text> UnlockInfo;

private:
    enum class Look { Owned, ForSale, Locked };

    void SetLook(Look look);

    Platform::Ref<Platform::SpriteRenderer> _background;
    Platform::Ref<Platform::Transform> _foot;  // on the lower edge; carries the caption and the icon
    Platform::Ref<Platform::SpriteRenderer> _lock;
    Platform::Ref<Platform::SpriteRenderer> _lockBackground;
    Platform::Ref<Platform::SpriteRenderer> _coinsIcon;
    Platform::Ref<Quorvane::UI::Text> _coinsValue;
};

// The recycler keeps one template for each type.
class CommonWeaponElement final : public CharacterUpdateElement {};
class RareWeaponElement final : public CharacterUpdateElement {};
class EpicWeaponElement final : public CharacterUpdateElement {};
class LegendaryWeaponElement final : public CharacterUpdateElement {};
