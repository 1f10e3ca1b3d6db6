#pragma once

#include "game/gameplay/buffs/applied_buffs.h"
#include "game/gameplay/buffs/buff.h"
#include "game/gameplay/combat/damageable.h"
#include "game/gameplay/combat/ref_set.h"
#include "game/progression/weapons/weapon_data.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Platform {
class AudioSource;
class Collider;
class MeshFilter;
class MeshRenderer;
class TrailRenderer;
}  // namespace Platform

namespace Ravelmark::Gameplay {

class Unit;

/// Turns an attack request into one swing: a wind-up, a window in which all in front is hit once, and a cooldown.
class Weapon final : public Platform::Component, public IWeaponBuffReceiver {
public:
    Platform::Event<> AttackStarted;
    /// With its length in seconds.
    Platform::Event<float> CooldownStarted;
    Platform::Event<> CoolDownComplete;

    static void Describe(Platform::Fields<Weapon>& fields);

    const std::optional<WeaponData>& Data() const { return _data; }
    void SetData(const WeaponData& data);
    /// For a weapon that is not in the table. The mesh stays as it is.
    void SetData(const WeaponData& data, float offset, float radius);
    bool IsClub() const;

    /// Without buffs.
    Damage GetDamage() const;
    /// The cooldown in seconds, without buffs.
    float Speed() const;
    Platform::Vector3 AttackCenter() const;
    float AttackRadius() const { return _attackRadius; }
    Platform::Ref<Platform::MeshRenderer> GetMeshRenderer() const;

    /// From the acceptance of a swing to the end of its cooldown: no other is accepted meanwhile.
    bool IsRecharged() const { return _isRecharged; }
    bool IsCooldownStarted() const { return _cooldown.IsRunning(); }
    bool AttackCompleted() const { return !_attackProcess.IsRunning(); }

    void AttackPrepare();
    void ActiveAttack();
    void DeActiveAttack();
    /// Hits the target unless this swing already has.
    void TryDamage(const Damage& damage, Platform::Ref<IDamageable> damageable);
    void PlayBackswingSound();

    void OnReceive(const IWeaponBuff& buff) override;
    void OnRelease(const IWeaponBuff& buff) override { _buffs.Remove(buff); }
    void ForgetBuffs() { _buffs.Clear(); }

private:
    Platform::Routine Swing();
    Platform::Routine CoolDown();
    Damage RollDamage() const;
    void HitAllInReach(const Damage& damage);

    Platform::Ref<Unit> _owner;
    Platform::LayerMask _layerMask;
    Platform::Ref<Platform::MeshFilter> _meshFilter;
    Platform::Ref<Platform::TrailRenderer> _trailRenderer;
    Platform::Ref<Platform::AudioSource> _backswingSource;

    std::optional<WeaponData> _data;
    float _attackOffset = 0.0f;
    float _attackRadius = 0.0f;
    AppliedBuffs<IWeaponBuff> _buffs;
    bool _isRecharged = false;
    std::array<Platform::Ref<Platform::Collider>, 10> _hitColliders;
    RefSet<IDamageable> _attacked;
    Platform::RoutineHandle _attackProcess;
    Platform::RoutineHandle _cooldown;
};

}  // namespace Ravelmark::Gameplay
