#pragma once

#include <string>

#include "game/progression/characters/character_types.h"
#include "game/progression/rarity.h"
#include "platform/resources/spare_asset.h"

namespace Platform {
class Mesh;
class Sprite;
}  // namespace Platform

/// What each upgrade level adds, as shares of the base values.
struct UnitUpgradeData {
    static void Describe(Platform::Fields<UnitUpgradeData>& fields);

    int BaseCost = 100;
    float HealthPercent = 0.05f;
    float SpeedPercent = 0.02f;
    float CostPercent = 0.25f;
};

/// One row of the roster.
struct CharacterData {
    static void Describe(Platform::Fields<CharacterData>& fields);

    CharacterTypes Type = CharacterTypes::DarkElf;
    std::string Name;
    Platform::SpareAsset<Platform::Mesh> Skin;
    Platform::SpareAsset<Platform::Sprite> Icon;
    int Health = 100;  // at upgrade level 0, as is the speed
    float Speed = 5.0f;
    int UnlockLevel = 0;  // global level
    int UnlockCost = 0;   // coins
    ::Rarity Rarity = ::Rarity::Common;
    UnitUpgradeData UpgradeData;
};

/// A settings asset that holds nothing yet.
struct CharacterCharacteristics {
    static void Describe(Platform::Fields<CharacterCharacteristics>&) {}
};
