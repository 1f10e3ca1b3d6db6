/*
 * Defines buffs as data: one record of rules sits in a common base, and two templates expose its
 * numbers through the body or weapon interfaces. The concrete structs choose the interfaces and
 * supply the rules; LeaderBuff also adds the damage that its template leaves out. A single const
 * object of each is shared by the whole program, so a buff holds nothing about a particular
 * receiver or the time already run.
 */
#pragma once

#include "game/gameplay/buffs/buff.h"
#include "game/gameplay/level/pick_up_type.h"

namespace Ravelmark::Gameplay {

/// What tells one buff from another.
struct BuffRules {
    // Constant implies permanent: IsPermanent is true for whatever isn't Timed, while IsConstant
    // is true for Constant alone.
    enum class Kind { Timed, Permanent, Constant };

    // Only a view, so the characters must outlive the buff; string literals do.
    std::string_view description;
    Kind kind = Kind::Timed;
    float seconds = 0.0f;
    // Health, speed and damage are fractions: 0.05 stands for 5%.
    float health = 0.0f;
    float speed = 0.0f;
    float damage = 0.0f;
    bool isDeBuff = false;
    bool isAccumulative = false;
    bool needsWound = false;  // refuses a unit at full health
};

/// Answers for a buff from its rules.
class RuledBuff : public virtual IBuff {
public:
    explicit RuledBuff(const BuffRules& rules) : _rules(rules) {}

    bool IsConstant() const final { return _rules.kind == BuffRules::Kind::Constant; }
    bool IsPermanent() const final { return _rules.kind != BuffRules::Kind::Timed; }
    bool IsAccumulative() const final { return _rules.isAccumulative; }
    float Time() const final { return _rules.seconds; }
    std::string_view Description() const final { return _rules.description; }
    bool IsDeBuff() const final { return _rules.isDeBuff; }
    bool CanApply(const IBuffReceiver& receiver) const final;

protected:
    BuffRules _rules;
};

// The interfaces in the list must between them declare HealthModifier and Speed as virtual, or the
// final overrides don't compile.
template <class... Interfaces>
class BodyBuff : public RuledBuff, public Interfaces... {
public:
    using RuledBuff::RuledBuff;

    float HealthModifier() const final { return _rules.health; }
    float Speed() const final { return _rules.speed; }
};

// A health rule has no effect here, as nothing in this class reports it.
template <class Source>
class WeaponBuff : public RuledBuff, public IWeaponBuff, public Source {
public:
    using RuledBuff::RuledBuff;

    float Damage() const final { return _rules.damage; }
    float Speed() const final { return _rules.speed; }
};

struct LeaderBuff final : BodyBuff<IUnitBuff, IWeaponBuff> {
    LeaderBuff();
    // BodyBuff has no Damage, so this one reads the protected rules directly.
    float Damage() const override { return _rules.damage; }
};
struct Suffocation final : BodyBuff<IUnitTickableBuff> {
    Suffocation();
};
struct SpeedUp final : BodyBuff<IUnitBuff, IPickUpBuff> {
    SpeedUp();
};
struct Heal final : BodyBuff<IUnitTickableBuff, IPickUpBuff> {
    Heal();
};
struct MegaDamage final : WeaponBuff<IPickUpBuff> {
    MegaDamage();
};
struct FastRecharge final : WeaponBuff<IPickUpBuff> {
    FastRecharge();
};
struct QuickHeal final : BodyBuff<IUnitBuff, IPickUpBuff> {
    QuickHeal();
};
struct IncreaseAttackSpeed final : WeaponBuff<IBonusBuff> {
    IncreaseAttackSpeed();
};
struct IncreaseDamage final : WeaponBuff<IBonusBuff> {
    IncreaseDamage();
};
struct IncreaseHealth final : BodyBuff<IUnitBuff, IBonusBuff> {
    IncreaseHealth();
};
struct IncreaseMoveSpeed final : BodyBuff<IUnitBuff, IBonusBuff> {
    IncreaseMoveSpeed();
};

/// The one instance of each buff.
namespace Buffs {

inline const Gameplay::LeaderBuff Leader;
// The object hides its type's name inside this namespace, so the types are written with
// Gameplay::.
inline const Gameplay::Suffocation Suffocation;
inline const Gameplay::SpeedUp SpeedUp;
inline const Gameplay::Heal Heal;
inline const Gameplay::MegaDamage MegaDamage;
inline const Gameplay::FastRecharge FastRecharge;
inline const Gameplay::QuickHeal QuickHeal;

namespace Bonus {

// GetBuff has no case for these; they are reached by name.
inline const Gameplay::IncreaseAttackSpeed IncreaseAttackSpeed;
inline const Gameplay::IncreaseDamage IncreaseDamage;
inline const Gameplay::IncreaseHealth IncreaseHealth;
inline const Gameplay::IncreaseMoveSpeed IncreaseMoveSpeed;

}  // namespace Bonus

/// Throws `std::out_of_range` for a value that is no type.
const IBuff& GetBuff(PickUpType pickUpType);

}  // namespace Buffs
}  // namespace Ravelmark::Gameplay
