#pragma once

#include "game/gameplay/units/unit.h"

namespace Ravelmark::Gameplay {

/// Makes a unit idle again when its attack has played.
class AttackState final : public Platform::StateBehaviour {
    void OnStateExit(Platform::Animator& animator) const override {
        const auto unit = animator.GetComponent<Unit>();
        if (unit && unit->GetHealth().IsAlive()) unit->SetState(CharacterAnimationState::Idle);
    }
};

/// Makes a unit idle again when it has flinched.
class HitReactionState final : public Platform::StateBehaviour {
    void OnStateExit(Platform::Animator& animator) const override {
        if (const auto unit = animator.GetComponent<Unit>()) unit->SetState(CharacterAnimationState::Idle);
    }
};

class IdleState final : public Platform::StateBehaviour {};

}  // namespace Ravelmark::Gameplay
