/*
 * Supplies the shared collection tab with characters: it makes a card for each configured unit,
 * turns a character's data into an `Offer`, and passes equipping, buying and upgrading on to
 * `CharacterManager`. The base class decides when each of these runs and has already taken the
 * coins before it calls `Buy` or `Upgrade`.
 */
#include "game/screens/shop/character_tab_content.h"

#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/characters/character_manager.h"
#include "game/progression/characters/characters_config.h"
#include "game/progression/saturating.h"
#include "game/screens/menu/character_preview.h"
#include "platform/core/names.h"

using namespace Platform;
using Ravelmark::Gameplay::CharactersConfig;

namespace {

// `std::get` throws `std::bad_variant_access` if the item holds a weapon. The cards of this tab
// are made from character types only.
CharacterTypes TypeOf(CollectionItem item) { return std::get<CharacterTypes>(item); }

}  // namespace

void CharacterTabContent::Describe(Fields<CharacterTabContent>& fields) {
    fields.Inherit<CollectionTabContent>();
    // The base class's main stat is health here, bound under its own field name.
    fields.Required("_health", &CharacterTabContent::_mainStat);
}

void CharacterTabContent::FillGrid() {
    for (const CharacterData& row : CharactersConfig::UnitsList())
        AddCard(row.Type, row.Rarity).Icon->SetSprite(row.Icon);
}

// Starts from the offer of a character not yet bought, with the unlock cost as price and no
// upgraded values. The level shown is one above the stored one: a stored 0 reads as 1.
CharacterTabContent::Offer CharacterTabContent::OfferOf(CollectionItem item) const {
    const CharacterTypes type = TypeOf(item);
    const UnitData data = CharacterManager::GetCharacterData(type);
    Offer offer{
        .name = data.BaseData->Name,
        .availability = CharacterManager::IsCharacterUnlocked(type) ? Availability::ForSale : Availability::Locked,
        .unlockLevel = data.BaseData->UnlockLevel,
        .level = Saturating::Add(data.CurrentLevel, 1),
        .price = data.BaseData->UnlockCost,
        .mainStat = {static_cast<float>(data.Health), {}},
        .speed = {data.Speed, {}},
    };
    // Ownership overrides the unlock state, and the price becomes that of the next upgrade.
    if (CharacterManager::IsCharacterBought(type)) {
        offer.availability = Availability::Owned;
        offer.price = data.UpgradeCost();
        offer.mainStat.upgraded = static_cast<float>(data.NextLevelHealth());
        offer.speed.upgraded = data.NextLevelSpeed();
    }
    return offer;
}

CollectionItem CharacterTabContent::Equipped() const { return CharacterManager::CurrentCharacter(); }

void CharacterTabContent::Equip(CollectionItem item) { CharacterManager::SetCurrentCharacter(TypeOf(item)); }

void CharacterTabContent::Preview(CollectionItem item) {
    // The shop may be loaded before the menu's scene.
    if (const Ref<CharacterPreview> preview = CharacterPreview::Instance()) {
        preview->UpdateModel(CharacterManager::GetCharacterData(TypeOf(item)));
    }
}

void CharacterTabContent::ReportClick(CollectionItem item) {
    AnalyticsEvents::ShopCharactersClicked(EnumName(TypeOf(item)), CharacterManager::GetStatus(TypeOf(item)));
}

void CharacterTabContent::Buy(CollectionItem item) {
    CharacterManager::BuyCharacter(TypeOf(item));
    // A bought character is put to use at once, without another click on its card.
    Equip(item);
    AnalyticsEvents::ShopCharactersPurchased(EnumName(TypeOf(item)));
}

void CharacterTabContent::Upgrade(CollectionItem item) {
    const CharacterTypes type = TypeOf(item);
    CharacterManager::UpgradeCharacter(type);
    CharacterPreview::Instance()->PlayTaunt();
    // The level is read after the upgrade, so the event carries the new one.
    AnalyticsEvents::ShopCharactersUpgraded(EnumName(type), CharacterManager::GetCharacterLevel(type));
}
