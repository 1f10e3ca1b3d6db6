/*
 * Maps the authored weapon table to its fields and finds rows in it. The table comes from a
 * settings asset through `Instance`, and the searches run over that one list.
 */
#include "game/progression/weapons/weapon_config.h"

#include "platform/render/mesh.h"
#include "platform/sprites/sprite.h"

using namespace Platform;

void WeaponInfo::Describe(Fields<WeaponInfo>& fields) {
    // The type is the key that `GetByType` searches for, so a row can't do without it.
    fields.Required("Type", &WeaponInfo::Type);
    fields.Optional("Name", &WeaponInfo::Name);
    fields.Optional("Rarity", &WeaponInfo::Rarity);
    fields.Optional("Skin", &WeaponInfo::Skin);
    fields.Optional("Icon", &WeaponInfo::Icon);
    fields.Optional("AttackOffset", &WeaponInfo::AttackOffset);
    fields.Optional("AttackRadius", &WeaponInfo::AttackRadius);
    fields.Optional("Characteristics", &WeaponInfo::Characteristics);
    fields.Optional("BaseCost", &WeaponInfo::BaseCost);
    fields.Optional("UnlockLevel", &WeaponInfo::UnlockLevel);
    fields.Optional("UnlockCost", &WeaponInfo::UnlockCost);
    fields.Optional("IsComingSoon", &WeaponInfo::IsComingSoon);
}

const WeaponConfig& WeaponConfig::Instance() {
    return Resources::Settings<WeaponConfig>("SettingsAssets/WeaponConfig", Log::Level::Error,
                                             "WeaponConfig not found.");
}

const WeaponInfo* WeaponConfig::GetByType(WeaponType type) {
    // A linear search, so a later row with the same type is never found. The result points into
    // the table itself and is not a copy.
    const auto row = std::ranges::find(List(), type, &WeaponInfo::Type);
    return row == List().end() ? nullptr : &*row;
}
