/*
 * Answers the shared card tab's questions for weapons, from two sources: WeaponConfig gives the
 * fixed rows, and WeaponManager gives the player's progress. OfferOf merges both into what the
 * card and the stats show. Equip, Buy and Upgrade change the manager's state, while Preview
 * changes only the weapon on the displayed character.
 */
#include "game/screens/shop/weapon_tab_content.h"

#include "game/progression/catalogue/analytics_events.h"
#include "game/progression/saturating.h"
#include "game/progression/weapons/weapon_config.h"
#include "game/progression/weapons/weapon_manager.h"
#include "game/screens/menu/character_preview.h"
#include "platform/core/names.h"
#include "ui/extensions/sprite_extensions.h"

using namespace Platform;
using Ravelmark::Gameplay::WeaponData;

namespace {

// Throws std::bad_variant_access if the item holds anything but a weapon type.
WeaponType TypeOf(CollectionItem item) { return std::get<WeaponType>(item); }

}  // namespace

void WeaponTabContent::Describe(Fields<WeaponTabContent>& fields) {
    fields.Inherit<CollectionTabContent>();
    fields.Required("_damage", &WeaponTabContent::_mainStat);
    fields.Required("_equipmentAtlas", &WeaponTabContent::_equipmentAtlas);
}

void WeaponTabContent::FillGrid() {
    for (const WeaponInfo& row : WeaponConfig::List()) {
        // The sprite is looked up by the enumerator's name, so renaming a weapon type means
        // renaming its sprite in the atlas too.
        SpriteExtensions::SetSprite(*AddCard(row.Type, row.Rarity).Icon, _equipmentAtlas, EnumName(row.Type));
    }
}

// Starts from an unowned weapon, with its unlock price and no level, then overwrites what differs
// once it is bought. The type needs both a config row and manager data, since both pointers are
// dereferenced unchecked.
WeaponTabContent::Offer WeaponTabContent::OfferOf(CollectionItem item) const {
    const WeaponType type = TypeOf(item);
    const WeaponInfo& row = *WeaponConfig::GetByType(type);
    const WeaponData& data = *WeaponManager::GetData(type);
    Offer offer{
        .name = row.Name,
        .availability = WeaponManager::IsUnlocked(type) ? Availability::ForSale : Availability::Locked,
        .unlockLevel = row.UnlockLevel,
        .level = {},
        .price = row.UnlockCost,
        .mainStat = {data.Characteristics.Damage.Value, {}},
        .speed = {data.Characteristics.Speed, {}},
    };
    if (WeaponManager::IsBought(type)) {
        offer.availability = Availability::Owned;
        offer.level = data.CurrentLevel;
        offer.price = WeaponManager::GetUpgradeCost(type, data.CurrentLevel);
        // If damage is 10 now and 12 at the next level, Gain gives 2. Speed never gets an upgraded
        // value here, so its gain stays 0.
        offer.mainStat.upgraded = WeaponManager::GetDamageForLevel(type, Saturating::Add(data.CurrentLevel, 1));
    }
    // Comes last so that it overrides every other state, even Owned.
    if (row.IsComingSoon) offer.availability = Availability::ComingSoon;
    return offer;
}

CollectionItem WeaponTabContent::Equipped() const { return WeaponManager::Current(); }

void WeaponTabContent::Equip(CollectionItem item) { WeaponManager::SetCurrent(TypeOf(item)); }

void WeaponTabContent::Preview(CollectionItem item) {
    // The shop may be loaded before the menu's scene.
    if (const Ref<CharacterPreview> preview = CharacterPreview::Instance()) preview->SetWeapon(TypeOf(item));
}

void WeaponTabContent::ReportClick(CollectionItem item) {
    AnalyticsEvents::ShopWeaponClicked(EnumName(TypeOf(item)), WeaponManager::GetStatus(TypeOf(item)));
}

// The weapon is recorded as bought before it is equipped, and is on the character before the
// attack plays, so the animation shows the new weapon.
void WeaponTabContent::Buy(CollectionItem item) {
    WeaponManager::Buy(TypeOf(item));
    Equip(item);
    Preview(item);
    AnalyticsEvents::ShopWeaponPurchased(EnumName(TypeOf(item)));
    CharacterPreview::Instance()->PlayAttack();
}

void WeaponTabContent::Upgrade(CollectionItem item) {
    WeaponManager::Upgrade(TypeOf(item));
    CharacterPreview::Instance()->PlayAttack();
    // CurrentLevel takes no type, so the reported level belongs to this item only while it is the
    // equipped weapon. Reading it after the upgrade gives the new level.
    AnalyticsEvents::ShopWeaponUpgraded(EnumName(TypeOf(item)), WeaponManager::CurrentLevel());
}
