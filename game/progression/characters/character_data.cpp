/*
 * Binds the field names of the settings asset to the members of a roster row and of its upgrade
 * shares. A row has to give its type, because the roster is searched by it. The other fields are
 * optional, and their members have initial values in the structs.
 */
#include "game/progression/characters/character_data.h"

#include "platform/render/mesh.h"
#include "platform/sprites/sprite.h"

void UnitUpgradeData::Describe(Platform::Fields<UnitUpgradeData>& fields) {
    fields.Optional("BaseCost", &UnitUpgradeData::BaseCost);
    fields.Optional("HealthPercent", &UnitUpgradeData::HealthPercent);
    fields.Optional("SpeedPercent", &UnitUpgradeData::SpeedPercent);
    fields.Optional("CostPercent", &UnitUpgradeData::CostPercent);
}

void CharacterData::Describe(Platform::Fields<CharacterData>& fields) {
    fields.Required("Type", &CharacterData::Type);
    fields.Optional("Name", &CharacterData::Name);
    fields.Optional("Skin", &CharacterData::Skin);
    fields.Optional("Icon", &CharacterData::Icon);
    fields.Optional("Health", &CharacterData::Health);
    fields.Optional("Speed", &CharacterData::Speed);
    fields.Optional("UnlockLevel", &CharacterData::UnlockLevel);
    fields.Optional("UnlockCost", &CharacterData::UnlockCost);
    fields.Optional("Rarity", &CharacterData::Rarity);
    fields.Optional("UpgradeData", &CharacterData::UpgradeData);
}
