/*
 * Lets a bot choose a target, judge its reach and swing, as small behaviour tree tasks. Init gives
 * the traits their starting values and the sensor its radii, FindTarget and HasTarget keep and
 * check the target, and Attack starts a swing and rolls the traits again after a delay. The tasks
 * hold their common state in Shared values, which Bind() ties to field names.
 */
#include "game/gameplay/bots/combat_tasks.h"

#include "foundation/delayed_calls/delayed_call.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr float LeashSlack = 2.0f;
constexpr float RollDelay = 0.5f;
constexpr float ShortestSight = 3.0f;
constexpr float LongestSight = 8.0f;

}  // namespace

void FindTarget::Bind(TaskFields& fields) {
    fields.Bind("CanFindTarget", _canFindTarget);
    fields.Bind("SharedTarget", _target);
}

TaskStatus FindTarget::OnUpdate() {
    // The slack holds on to a target at the edge of sight: with a detection radius of 5 it is kept
    // up to a distance of 7, and beyond that Nearby() replaces it.
    if (!*_canFindTarget) {
        *_target = nullptr;
    } else if (Unit::Distance(_unit, *_target) > Sensor().UnitDetectionRadius() + LeashSlack) {
        *_target = Sensor().Nearby();
    }
    return TaskStatus::Success;
}

namespace AI {

// Called by both Init and Attack, so the two bind the traits under the same names.
void Traits::Bind(TaskFields& fields) {
    fields.Bind("AttackCooldown", attackCooldown);
    fields.Bind("AttackError", attackError);
    fields.Bind("NearSensorRadius", nearSensorRadius);
    fields.Bind("NeedsPickUp", needsPickUp);
    fields.Bind("AttackOffsetError", attackOffsetError);
}

void Init::Bind(TaskFields& fields) {
    _traits.Bind(fields);
    fields.Bind("UseSkillProbability", _useSkillProbability);
    fields.Bind("RandomPursueTime", _randomPursueTime);
    fields.Bind("CanPursueTarget", _canPursueTarget);
    fields.Bind("CanFindTarget", _canFindTarget);
    fields.Bind("SharedSkillType", _skillType);
}

void Init::OnAwake() {
    // Has to come first: it finds _unit, which Sensor() reads below.
    Action::OnAwake();
    *_traits.attackCooldown = {0.0f, 5.0f};
    *_traits.attackError = {0.0f, 4.0f};
    *_traits.nearSensorRadius = {1.0f, 7.0f};
    *_traits.needsPickUp = {0.0f, 100.0f};
    *_useSkillProbability = {0.0f, 100.0f, 100.0f};
    *_traits.attackOffsetError = {0.5f, 2.0f};
    *_randomPursueTime = {1.0f, 4.0f};

    Sensor().SetUnitDetectionRadius(_traits.nearSensorRadius->Value());
    // Drawn here between 3 and 8; RollTraits() later changes the detection radius but not this
    // one.
    Sensor().SetRadius(Random::Range(ShortestSight, LongestSight));
    *_canPursueTarget = *_canFindTarget = true;
    *_skillType = SkillType::None;
}

void HasTarget::Bind(TaskFields& fields) {
    fields.Bind("CanPursueTarget", _canPursueTarget);
    fields.Bind("SharedTarget", _target);
}

TaskStatus HasTarget::OnUpdate() {
    // The null test has to precede the health test. A dead target fails here, although FindTarget
    // may still hold it.
    return SuccessIf(*_canPursueTarget && *_target && (*_target)->GetHealth().IsAlive());
}

void UnitInRadiusAttack::Bind(TaskFields& fields) {
    fields.Bind("SharedTarget", _target);
    fields.Bind("AttackOffsetError", _attackOffsetError);
}

TaskStatus UnitInRadiusAttack::OnUpdate() {
    if (IsPowerAttacking() || !*_target) return TaskStatus::Failure;
    const Weapon& weapon = _unit->GetWeapon();
    // The offset moves the point the bot aims at away from the target, so it can misjudge its
    // reach in either direction.
    const Vector3 aim = (*_target)->Position() + _attackOffsetError->Value();
    // A distance equal to the radius still counts as a hit.
    return SuccessIf(Length(Flat(aim - weapon.AttackCenter())) <= weapon.AttackRadius());
}

void Attack::Bind(TaskFields& fields) {
    _traits.Bind(fields);
    fields.Bind("AttackCooldownCurrent", _attackCooldownCurrent);
}

TaskStatus Attack::OnUpdate() {
    if (_unit->GetWeapon().IsRecharged()) return TaskStatus::Success;
    _unit->SetAttack();
    // The task or its unit may be gone half a second later, hence the Ref and both tests.
    DelayedCall::Run(RollDelay, [task = Ref(this)] {
        if (task && task->_unit) task->RollTraits();
    });
    return TaskStatus::Success;
}

void Attack::RollTraits() {
    *_attackCooldownCurrent = 0.0f;
    _traits.attackCooldown->Next();
    _traits.attackError->Next();
    _traits.nearSensorRadius->Next();
    // Has to follow Next(), or the sensor would get the radius of the roll before.
    Sensor().SetUnitDetectionRadius(_traits.nearSensorRadius->Value());
    _traits.needsPickUp->Next();
    _traits.attackOffsetError->Next();
}

void AttackCooldownUpdate::Bind(TaskFields& fields) {
    fields.Bind("AttackCooldown", _attackCooldown);
    fields.Bind("AttackCooldownCurrent", _attackCooldownCurrent);
}

TaskStatus AttackCooldownUpdate::OnUpdate() {
    // Adds frame time until the cooldown is reached and may pass it by part of a frame: with 2.0
    // wanted, 1.99 plus 0.02 stops at 2.01. RollTraits() sets the count back to 0.
    if (*_attackCooldownCurrent < _attackCooldown->Value()) *_attackCooldownCurrent += Time::Delta();
    return TaskStatus::Success;
}

TaskStatus AttackOffsetUpdater::OnUpdate() {
    // Rolls on each update, besides the roll after an attack, so the aim also changes between
    // swings.
    _attackOffsetError->Next();
    return TaskStatus::Success;
}

}  // namespace AI
}  // namespace Ravelmark::Gameplay
