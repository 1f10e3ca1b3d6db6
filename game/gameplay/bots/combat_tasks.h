#pragma once

#include "game/gameplay/bots/bot_task.h"

namespace Ravelmark::Gameplay {

/// Keeps the target while it is near, dead or alive, and otherwise takes the nearest unit in sight.
class FindTarget final : public AI::Action {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus OnUpdate() override;

    Platform::Shared<bool> _canFindTarget;
    AI::SharedUnit _target;
};

namespace AI {

/// A bot's moods, which change after each of its attacks.
struct Traits {
    void Bind(Platform::TaskFields& fields);

    SharedRandomValue attackCooldown;
    SharedRandomValue attackError;
    SharedRandomValue nearSensorRadius;
    SharedRandomValue needsPickUp;
    SharedRandomOffset attackOffsetError;
};

/// Rolls the bot's traits when its tree is built.
class Init final : public Action {
    void Bind(Platform::TaskFields& fields) override;
    void OnAwake() override;

    Traits _traits;
    SharedRandomValue _useSkillProbability;
    SharedRandomValue _randomPursueTime;
    Platform::Shared<bool> _canPursueTarget;
    Platform::Shared<bool> _canFindTarget;
    SharedSkillType _skillType;
};

class HasTarget final : public Condition {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus OnUpdate() override;

    Platform::Shared<bool> _canPursueTarget;
    SharedUnit _target;
};

/// Whether the bot believes that a swing would hit. Its aim is off by its offset.
class UnitInRadiusAttack final : public Condition {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus OnUpdate() override;

    SharedUnit _target;
    SharedRandomOffset _attackOffsetError;
};

class CanAttack final : public Condition {
    Platform::TaskStatus OnUpdate() override { return Platform::SuccessIf(_unit->GetWeapon().AttackCompleted()); }
};

/// Swings if the weapon is ready, and rolls the traits anew a moment later.
class Attack final : public Action {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus OnUpdate() override;
    void RollTraits();

    Traits _traits;
    Platform::Shared<float> _attackCooldownCurrent;
};

class AttackCooldownUpdate final : public Action {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus OnUpdate() override;

    SharedRandomValue _attackCooldown;
    Platform::Shared<float> _attackCooldownCurrent;
};

class AttackOffsetUpdater final : public Action {
    void Bind(Platform::TaskFields& fields) override { fields.Bind("AttackOffsetError", _attackOffsetError); }
    Platform::TaskStatus OnUpdate() override;

    SharedRandomOffset _attackOffsetError;
};

}  // namespace AI
}  // namespace Ravelmark::Gameplay
