/*
 * Fills in the rules of the buffs, decides whether a receiver may take one, and finds the shared
 * buff behind a pick-up. Each constructor hands one set of rules to its base class, which answers
 * the queries from it. A rule that isn't named keeps its default from the header: timed, zero
 * seconds, zero modifiers, no flags.
 */
#include "game/gameplay/buffs/buffs.h"

#include "game/gameplay/units/unit.h"

namespace Ravelmark::Gameplay {
namespace {

using enum BuffRules::Kind;

constexpr float BonusFraction = 0.05f;
constexpr std::string_view NeverListed = "Fix me";

}  // namespace

// Only a Unit at full health is refused, and only under needsWound. The cast gives null for any
// other receiver, which is then accepted just like everything under rules without needsWound.
bool RuledBuff::CanApply(const IBuffReceiver& receiver) const {
    const auto* unit = _rules.needsWound ? dynamic_cast<const Unit*>(&receiver) : nullptr;
    return !unit || !unit->GetHealth().IsFull();
}

LeaderBuff::LeaderBuff()
    : BodyBuff({.description = "<q=leader> LEADER: +5% FOR ALL CHARACTERISTICS",
                .kind = Permanent,
                .health = 0.05f,
                .speed = 0.05f,
                .damage = 0.05f}) {}

// The fraction is positive, as it is in Heal; isDeBuff is what sets the harm apart from the cure.
Suffocation::Suffocation()
    : BodyBuff({.description = "<q=suffocation> SUFFOCATION: -5% HP/SEC",
                .seconds = 5.0f,
                .health = 0.05f,
                .isDeBuff = true,
                .isAccumulative = true}) {}

// Modifiers are shares on top of the base: 1.0 goes with X2 in the text, 0.05 with +5%.
SpeedUp::SpeedUp()
    : BodyBuff({.description = "<q=speedup> SPEEDUP: X2 MOVEMENT SPEED", .seconds = 5.0f, .speed = 1.0f}) {}

Heal::Heal()
    : BodyBuff({.description = "<q=heals> HEAL: +3% HP/SEC",
                .seconds = 5.0f,
                .health = 0.03f,
                .isAccumulative = true,
                .needsWound = true}) {}

MegaDamage::MegaDamage()
    : WeaponBuff({.description = "<q=damage> MEGADAMAGE: X2 DAMAGE", .seconds = 5.0f, .damage = 1.0f}) {}

FastRecharge::FastRecharge()
    : WeaponBuff({.description = "<q=fastrecharge> FASTRECHARGE: X2 RECHARGE", .seconds = 7.0f, .speed = 1.0f}) {}

// No seconds are given: a Constant buff also counts as permanent, and its Time is 0.
QuickHeal::QuickHeal()
    : BodyBuff({.description = "Quick heal", .kind = Constant, .health = 0.2f, .needsWound = true}) {}

IncreaseAttackSpeed::IncreaseAttackSpeed()
    : WeaponBuff({.description = NeverListed, .kind = Constant, .speed = BonusFraction}) {}

IncreaseDamage::IncreaseDamage()
    : WeaponBuff({.description = NeverListed, .kind = Constant, .damage = BonusFraction}) {}

IncreaseHealth::IncreaseHealth() : BodyBuff({.description = NeverListed, .kind = Constant, .health = BonusFraction}) {}

IncreaseMoveSpeed::IncreaseMoveSpeed()
    : BodyBuff({.description = NeverListed, .kind = Constant, .speed = BonusFraction, .isAccumulative = true}) {}

const IBuff& Buffs::GetBuff(PickUpType pickUpType) {
    switch (pickUpType) {
        case PickUpType::SpeedUp: return Buffs::SpeedUp;
        case PickUpType::Heal: return Buffs::Heal;
        case PickUpType::MegaDamage: return Buffs::MegaDamage;
        case PickUpType::FastRecharge: return Buffs::FastRecharge;
        case PickUpType::QuickHeal: return Buffs::QuickHeal;
    }
    // Reached when the value matches no case, such as a number cast to the enum.
    throw std::out_of_range("pickUpType: " + Platform::EnumName(pickUpType));
}

}  // namespace Ravelmark::Gameplay
