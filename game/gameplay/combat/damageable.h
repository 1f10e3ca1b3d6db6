#pragma once

#include "game/progression/weapons/damage.h"

namespace Ravelmark::Gameplay {

/// Anything that can be hit.
class IDamageable {
public:
    virtual void TakeDamage(const Damage& damage, bool byDeBuff) = 0;

protected:
    ~IDamageable() = default;
};

/// Anything that deals damage.
class IDamager {
public:
    virtual void OnCanceled(IDamageable& target) = 0;
    virtual void OnSuccess(IDamageable& target) = 0;
    virtual void OnKill(IDamageable& target) = 0;

protected:
    ~IDamager() = default;
};

}  // namespace Ravelmark::Gameplay
