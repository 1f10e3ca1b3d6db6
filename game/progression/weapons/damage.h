#pragma once

#include "platform/core/object.h"

namespace Ravelmark::Gameplay {

class IDamager;

/// One hit.
struct Damage {
    Damage() = default;
    explicit Damage(float value, Platform::Ref<IDamager> damager = {}) : Value(value), Damager(damager) {}

    /// The same hit, dealt by another.
    Damage(const Damage& damage, Platform::Ref<IDamager> damager)
        : Value(damage.Value), IsCritical(damage.IsCritical), Damager(damager) {}

    float Value = 0.0f;  // health to remove
    bool IsCritical = false;
    Platform::Ref<IDamager> Damager;
};

}  // namespace Ravelmark::Gameplay
