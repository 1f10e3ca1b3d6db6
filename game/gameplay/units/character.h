#pragma once

#include "platform/core/maths.h"

namespace Ravelmark::Gameplay {

class PlayerController;

/// A fighter as its driver sees it, be that the player's input or a bot's tasks.
class ICharacter {
public:
    virtual void PlayerControllerAttached(PlayerController& controller) = 0;
    /// Relative to the camera: y is up the screen.
    virtual void SetMovementVector(const Platform::Vector2& movement) = 0;
    virtual void SetAttack() = 0;
    virtual void PlayerControllerDeAttached(PlayerController& controller) = 0;

    virtual void ActiveSuffocationSkill() = 0;
    virtual void ActiveDashSkill() = 0;
    virtual void ActiveWhirlwindSkill() = 0;
    virtual void ActivePowerAttackSkill() = 0;
    virtual void ActiveGravitySkill() = 0;

protected:
    ~ICharacter() = default;
};

}  // namespace Ravelmark::Gameplay
