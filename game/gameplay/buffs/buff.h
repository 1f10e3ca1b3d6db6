#pragma once

#include <span>
#include <string_view>

#include "platform/core/object.h"

namespace Ravelmark::Gameplay {

class IBuffReceiver;
class IDamager;

/// A rule that changes a unit for a while or for good. It has no state: one instance serves every receiver.
class IBuff {
public:
    /// Applied once when it is received, and never held.
    virtual bool IsConstant() const = 0;
    /// Held until it is released, rather than for its time.
    virtual bool IsPermanent() const = 0;
    virtual bool IsAccumulative() const = 0;
    /// Seconds.
    virtual float Time() const = 0;
    /// In text markup.
    virtual std::string_view Description() const = 0;
    virtual bool IsDeBuff() const = 0;
    virtual bool CanApply(const IBuffReceiver& receiver) const = 0;

protected:
    ~IBuff() = default;
};

/// Acts on the body. Its numbers are fractions: 0.05 is five per cent.
class IUnitBuff : public virtual IBuff {
public:
    virtual float HealthModifier() const = 0;
    virtual float Speed() const = 0;
};

/// Acts on the weapon. Its numbers are fractions.
class IWeaponBuff : public virtual IBuff {
public:
    virtual float Damage() const = 0;
    virtual float Speed() const = 0;
};

/// Ticks every second while it is held.
class IUnitTickableBuff : public IUnitBuff {};
/// Is chosen on a level-up.
class IBonusBuff : public virtual IBuff {};
/// Lies in the arena.
class IPickUpBuff : public virtual IBuff {};

class IBuffReceiver {
public:
    virtual bool IsReject(const IBuff& buff) const = 0;
    virtual void OnReceive(const IBuff& buff) = 0;
    virtual void OnRelease(const IBuff& buff) = 0;
    virtual void OnTick(const IUnitTickableBuff& buff) = 0;
    virtual void OnTickDeBuff(const IUnitTickableBuff& buff, Platform::Ref<IDamager> damager) = 0;

protected:
    ~IBuffReceiver() = default;
};

class IUnitBuffReceiver {
public:
    virtual void OnReceive(const IUnitBuff& buff) = 0;
    virtual void OnRelease(const IUnitBuff& buff) = 0;

protected:
    ~IUnitBuffReceiver() = default;
};

class IWeaponBuffReceiver {
public:
    virtual void OnReceive(const IWeaponBuff& buff) = 0;
    virtual void OnRelease(const IWeaponBuff& buff) = 0;

protected:
    ~IWeaponBuffReceiver() = default;
};

struct RunningBuff {
    static constexpr float Forever = -1.0f;

    const IBuff* Buff;
    float Remaining;  // seconds
};

class IBuffListener {
public:
    /// Each frame, once the receiver has held a buff. The list lasts only for the call.
    virtual void OnBuffUpdated(std::span<const RunningBuff> buffs) = 0;
    virtual ~IBuffListener() = default;
};

}  // namespace Ravelmark::Gameplay
