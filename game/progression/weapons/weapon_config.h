#pragma once

#include <string>
#include <vector>

#include "game/progression/rarity.h"
#include "game/progression/weapons/weapon_data.h"
#include "platform/resources/spare_asset.h"

namespace Platform {
class Mesh;
class Sprite;
}  // namespace Platform

/// One row of the weapon table.
struct WeaponInfo {
    static void Describe(Platform::Fields<WeaponInfo>& fields);

    WeaponType Type = WeaponType::None;
    std::string Name;
    ::Rarity Rarity = ::Rarity::Common;
    Platform::SpareAsset<Platform::Mesh> Skin;
    Platform::SpareAsset<Platform::Sprite> Icon;
    float AttackOffset = 0.0f;  // how far ahead the hit sphere's centre lies
    float AttackRadius = 0.0f;
    Ravelmark::Gameplay::WeaponCharacteristics Characteristics;  // at level 1
    int BaseCost = 0;                                            // of the upgrade price
    int UnlockLevel = 0;                                         // global level
    int UnlockCost = 0;                                          // coins
    bool IsComingSoon = false;
};

/// The weapon table, a settings asset. Its rows stay where they are until the game quits.
class WeaponConfig {
public:
    static void Describe(Platform::Fields<WeaponConfig>& fields) { fields.Optional("_list", &WeaponConfig::_list); }

    static const WeaponConfig& Instance();

    static const std::vector<WeaponInfo>& List() { return Instance()._list; }

    /// The first row of that type; null when there is none.
    static const WeaponInfo* GetByType(WeaponType type);

private:
    std::vector<WeaponInfo> _list;
};
