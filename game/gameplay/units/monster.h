#pragma once

#include "game/gameplay/units/unit.h"

namespace Ravelmark::Gameplay {

/// A unit that a scene places with a weapon of its own. It takes no pick-ups and strikes no critical hits.
class Monster final : public Unit {
public:
    static void Describe(Platform::Fields<Monster>& fields);

    void OnSpawn();
    bool IsReject(const IBuff&) const override { return true; }

private:
    void OnEnable() override;
    void OnStart() override;

    std::vector<Platform::Asset<Platform::Mesh>> _skins;
    WeaponCharacteristics _weaponStats;
    float _offset = 0.0f;
    float _radius = 0.0f;
};

}  // namespace Ravelmark::Gameplay
