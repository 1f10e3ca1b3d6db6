/*
 * Makes weapon values from authored data or from the weapon table.
 */
#include "game/progression/weapons/weapon_data.h"

#include "game/progression/weapons/weapon_manager.h"

namespace Ravelmark::Gameplay {
namespace {

struct AuthoredCharacteristics {
    static void Describe(Platform::Fields<AuthoredCharacteristics>& fields) {
        fields.Required("Damage", &AuthoredCharacteristics::damage);
        fields.Required("Speed", &AuthoredCharacteristics::speed);
    }

    float damage = 0.0f;
    float speed = 0.0f;
};

}  // namespace

WeaponCharacteristics WeaponCharacteristics::FromData(const Platform::Data& data) {
    // Goes through a plain struct because the authored "Damage" is a bare number, while the result
    // holds a whole hit, here not critical and without a damager.
    const auto authored = Platform::ValueFrom<AuthoredCharacteristics>(data);
    return {Gameplay::Damage(authored.damage), authored.speed};
}

// For an unknown type `Info` is null at first, but `CalculateCharacteristics` then throws, so no
// such object comes into being.
WeaponData::WeaponData(WeaponType type, int level)
    : CurrentLevel(level),
      Info(WeaponConfig::GetByType(type)),
      Characteristics(WeaponManager::CalculateCharacteristics(type, level)) {}

}  // namespace Ravelmark::Gameplay
