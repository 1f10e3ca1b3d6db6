#pragma once

#include "game/screens/shop/character_update_element.h"
#include "game/screens/shop/characteristics_item.h"
#include "game/screens/shop/weapon_list.h"
#include "game/screens/widgets/button.h"
#include "ui/widgets/tabs.h"

/// What the characters tab and the weapons tab share: a grid of cards, and the selected card's stats with the button
/// that buys or upgrades it. Selecting a card equips what is owned, and previews anything.
class CollectionTabContent : public Quorvane::UI::TabContent {
public:
    static void Describe(Platform::Fields<CollectionTabContent>& fields);

protected:
    enum class Availability { ComingSoon, Locked, ForSale, Owned };

    struct Stat {
        float value = 0.0f;
        std::optional<float> upgraded;  // absent when there is no upgrade to be had

        float Gain() const { return upgraded.value_or(value) - value; }
    };

    /// An item as it stands for the player now.
    struct Offer {
        std::string name;
        Availability availability = Availability::Locked;
        int unlockLevel = 0;
        std::optional<int> level;  // as shown, counted from 1
        int price = 0;             // of the next upgrade once it is owned
        Stat mainStat;
        Stat speed;
    };

    /// Calls `AddCard` for each row of the roster.
    virtual void FillGrid() = 0;
    virtual Offer OfferOf(CollectionItem item) const = 0;
    virtual CollectionItem Equipped() const = 0;
    virtual void Equip(CollectionItem item) = 0;
    virtual void Preview(CollectionItem item) = 0;
    virtual void ReportClick(CollectionItem item) = 0;
    /// These follow the payment.
    virtual void Buy(CollectionItem item) = 0;
    virtual void Upgrade(CollectionItem item) = 0;

    /// The card still lacks its icon.
    CharacterUpdateElement& AddCard(CollectionItem item, Rarity rarity);

    Platform::Ref<CharacteristicsItem> _mainStat;  // each tab describes it under its own name

private:
    void OnInit() override;
    void OnOpenComplete() override { RefreshCards(); }

    void RefreshCards();
    void RefreshCard(CharacterUpdateElement& card);
    void Select(CharacterUpdateElement& card);
    void OnCardClick(CharacterUpdateElement& card);
    void OnBuyClick();
    void ShowStats(const Offer& offer);
    void ShowLevelAndPrice(const Offer& offer);
    void AnimateUpgrade(const Offer& offer);

    Platform::Ref<WeaponList> _items;
    Platform::Vector2 _cardSize;
    Platform::Ref<Platform::SpriteRenderer> _selectionFrame;
    float _ornateFrameDrop = 0.5f;  // how much lower the frame lies on epic and legendary cards
    Platform::Ref<CharacteristicsItem> _speed;
    Platform::Ref<Quorvane::UI::Text> _nameText;
    Platform::Ref<Quorvane::UI::Text> _unlockInfoText;
    Platform::Ref<Quorvane::UI::Text> _upgradeLevelText;
    Platform::Ref<Button> _buyButton;

    Platform::Ref<CharacterUpdateElement> _selectedItem;
    Platform::Tween _animationSequence;
};
