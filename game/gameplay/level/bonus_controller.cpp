/*
 * Draws the bonuses offered to a unit and applies the chosen one, either by unlocking a skill or
 * by handing a buff to the match's buff manager.
 */
#include "game/gameplay/level/bonus_controller.h"

#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/match/game_instance.h"

namespace Ravelmark::Gameplay::BonusController {
namespace {

constexpr std::size_t OfferCount = 3;
constexpr int MaxSkills = 2;

const IBuff& BuffOf(BonusType bonusType) {
    switch (bonusType) {
        case BonusType::IncreaseAttackSpeed: return Buffs::Bonus::IncreaseAttackSpeed;
        case BonusType::IncreaseDamage: return Buffs::Bonus::IncreaseDamage;
        case BonusType::IncreaseHealth: return Buffs::Bonus::IncreaseHealth;
        case BonusType::IncreaseMoveSpeed: return Buffs::Bonus::IncreaseMoveSpeed;
        default: throw std::out_of_range("bonusType: " + Platform::EnumName(bonusType));
    }
}

}  // namespace

std::vector<BonusType> GetRandom(const Unit& unit) {
    using enum BonusType;
    std::array bonuses{SkillDash,           SkillGravity,   SkillPowerAttack, SkillSuffocatingFog, SkillWhirlwind,
                       IncreaseAttackSpeed, IncreaseDamage, IncreaseHealth,   IncreaseMoveSpeed};
    Platform::Random::Shuffle(bonuses);

    std::vector<BonusType> offers;
    // Counts the skills the unit has plus those already offered. A unit with one skill is thus
    // offered at most one more, and the rest are increases.
    int skills = unit.CountAllowedSkills();
    for (const BonusType bonus : bonuses) {
        if (IsSkill(bonus)) {
            if (skills >= MaxSkills || unit.ContainsSkill(bonus)) continue;
            ++skills;
        }
        offers.push_back(bonus);
        // Three are always found: even if every skill is passed over, four increases remain.
        if (offers.size() == OfferCount) break;
    }
    return offers;
}

void Apply(Unit& unit, BonusType bonusType) {
    if (IsSkill(bonusType)) {
        unit.AllowSkill(SkillOf(bonusType));
    } else {
        // BuffOf throws for an unknown bonus before Receive is entered, so the unit gets nothing.
        GameInstance::GetBuffManager()->Receive(unit, BuffOf(bonusType));
    }
}

}  // namespace Ravelmark::Gameplay::BonusController
