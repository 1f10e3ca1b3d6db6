#pragma once

#include "game/progression/weapons/damage.h"
#include "game/progression/weapons/weapon_type.h"

struct WeaponInfo;

namespace Platform {
class Data;
}

namespace Ravelmark::Gameplay {

struct WeaponCharacteristics {
    /// {"Damage": amount, "Speed": seconds}
    static WeaponCharacteristics FromData(const Platform::Data& data);

    Gameplay::Damage Damage;
    float Speed = 0.0f;  // the cooldown between attacks, in seconds
};

/// A weapon at a level.
struct WeaponData {
    WeaponData() = default;

    /// Throws `std::out_of_range` for a type that the weapon table lacks.
    WeaponData(WeaponType type, int level);

    /// A weapon that is in no table, such as a monster's.
    explicit WeaponData(const WeaponCharacteristics& characteristics) : Characteristics(characteristics) {}

    int CurrentLevel = 0;  // 0 not owned, 1 bought, higher upgraded
    const WeaponInfo* Info = nullptr;
    WeaponCharacteristics Characteristics;
};

}  // namespace Ravelmark::Gameplay
