/*
 * Overrides the hooks through which the collection tab asks for cards, offers and the equipped
 * item, and through which it acts on the character the player has selected.
 */
#pragma once

#include "game/screens/shop/collection_tab_content.h"

/// The shop's characters tab.
class CharacterTabContent final : public CollectionTabContent {
public:
    static void Describe(Platform::Fields<CharacterTabContent>& fields);

private:
    void FillGrid() override;
    Offer OfferOf(CollectionItem item) const override;
    CollectionItem Equipped() const override;
    void Equip(CollectionItem item) override;
    void Preview(CollectionItem item) override;
    void ReportClick(CollectionItem item) override;
    void Buy(CollectionItem item) override;
    void Upgrade(CollectionItem item) override;
};
