/*
 * Gives a monster a random skin whenever it is enabled, arms it on start from its registered
 * fields, and ties its health bar to the camera on spawn.
 */
#include "game/gameplay/units/monster.h"

#include "game/gameplay/feedback/health_bar.h"

namespace Ravelmark::Gameplay {

void Monster::Describe(Platform::Fields<Monster>& fields) {
    fields.Inherit<Unit>();
    fields.Required("_skins", &Monster::_skins);
    fields.Required("_weaponStats", &Monster::_weaponStats);
    fields.Required("_offset", &Monster::_offset);
    fields.Required("_radius", &Monster::_radius);
}

void Monster::OnEnable() { _modelRenderer->SetSharedMesh(Platform::Random::Pick(_skins)); }

void Monster::OnStart() {
    SetName("Monster");
    // Reads the registered fields, so they must be filled in before start.
    GetWeapon().SetData(WeaponData(_weaponStats), _offset, _radius);
}

void Monster::OnSpawn() { _healthBar->Init(Cam()); }

}  // namespace Ravelmark::Gameplay
