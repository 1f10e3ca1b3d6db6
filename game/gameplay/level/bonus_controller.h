#pragma once

#include <vector>

#include "game/gameplay/units/skill_type.h"

namespace Ravelmark::Gameplay {

class Unit;

enum class BonusType {
    SkillDash,
    SkillGravity,
    SkillPowerAttack,
    SkillSuffocatingFog,
    SkillWhirlwind,
    IncreaseAttackSpeed,
    IncreaseDamage,
    IncreaseHealth,
    IncreaseMoveSpeed,
};

/// The bonuses from which a unit chooses one at each new level.
namespace BonusController {

constexpr bool IsSkill(BonusType bonus) { return bonus >= BonusType::SkillDash && bonus <= BonusType::SkillWhirlwind; }
/// `None` for a bonus that unlocks no skill.
constexpr SkillType SkillOf(BonusType bonus) {
    return IsSkill(bonus) ? static_cast<SkillType>(static_cast<int>(bonus) + 1) : SkillType::None;
}

/// Three different offers, with no more skills among them than the unit has room for.
std::vector<BonusType> GetRandom(const Unit& unit);
/// Throws `std::out_of_range` for a value that is no bonus.
void Apply(Unit& unit, BonusType bonusType);

}  // namespace BonusController
}  // namespace Ravelmark::Gameplay
