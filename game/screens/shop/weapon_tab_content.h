/*
 * Plugs weapons into the card tab: the base class holds the selection and the widgets, and these
 * overrides supply the rows, the offers and the actions. They are private because they are meant
 * to be called through the base.
 */
#pragma once

#include "game/screens/shop/collection_tab_content.h"
#include "platform/sprites/sprite_atlas.h"

/// The shop's weapons tab.
class WeaponTabContent final : public CollectionTabContent {
public:
    static void Describe(Platform::Fields<WeaponTabContent>& fields);

private:
    void FillGrid() override;
    Offer OfferOf(CollectionItem item) const override;
    CollectionItem Equipped() const override;
    void Equip(CollectionItem item) override;
    void Preview(CollectionItem item) override;
    void ReportClick(CollectionItem item) override;
    void Buy(CollectionItem item) override;
    void Upgrade(CollectionItem item) override;

    Platform::Asset<Platform::SpriteAtlas> _equipmentAtlas;  // a sprite for each weapon, named after its type
};
