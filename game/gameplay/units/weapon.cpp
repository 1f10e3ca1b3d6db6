/*
 * Carries a swing from request to cooldown. AttackPrepare marks the weapon busy and starts Swing,
 * which waits out the wind-up, fixes the damage once and then checks the sphere in front at each
 * physics step. DeActiveAttack closes that window and starts CoolDown, which frees the weapon
 * again. The _attacked set, emptied at the start of a swing, limits each target to one hit, while
 * buffs change the damage and the cooldown length.
 */
#include "game/gameplay/units/weapon.h"

#include "foundation/sound/sound_manager.h"
#include "game/gameplay/feedback/play_sound.h"
#include "game/gameplay/units/monster.h"
#include "game/progression/catalogue/sounds.h"
#include "game/progression/catalogue/sounds_config.h"
#include "game/progression/weapons/weapon_config.h"
#include "platform/particles/trail_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr float DrawBackTime = 0.2f;
constexpr float SwingInTime = 0.2f;
// The 0.5 rounds to the nearest whole step, so a quotient just under 15 does not become 14: with a
// step of 0.02 s the result is 15.
constexpr int HitWindowSteps = static_cast<int>(0.3f / Time::PhysicsStep + 0.5f);
constexpr float CriticalChance = 10.0f;  // per cent
constexpr float CriticalFactor = 2.0f;
constexpr float FallbackCooldown = 1.0f;

}  // namespace

void Weapon::Describe(Fields<Weapon>& fields) {
    fields.Required("_owner", &Weapon::_owner);
    fields.Required("_layerMask", &Weapon::_layerMask);
    fields.Required("_meshFilter", &Weapon::_meshFilter);
    fields.Required("_trailRenderer", &Weapon::_trailRenderer);
    fields.Required("_backswingSource", &Weapon::_backswingSource);
}

void Weapon::SetData(const WeaponData& data) {
    if (!data.Info) throw std::invalid_argument("The weapon is not in the weapon table");
    SetData(data, data.Info->AttackOffset, data.Info->AttackRadius);
    _meshFilter->SetSharedMesh(data.Info->Skin);
}

void Weapon::SetData(const WeaponData& data, float offset, float radius) {
    _data = data;
    _attackOffset = offset;
    _attackRadius = radius;
}

bool Weapon::IsClub() const { return _data && _data->Info && _data->Info->Type == WeaponType::Goblin_Club_01; }

Damage Weapon::GetDamage() const { return _data ? _data->Characteristics.Damage : Damage(); }

float Weapon::Speed() const {
    if (_data) return _data->Characteristics.Speed;
    Log::Error("{}", _owner->GetObject().Name());
    return FallbackCooldown;
}

Vector3 Weapon::AttackCenter() const {
    return _owner->Position() + _owner->GetCapsule().Center() + _owner->GetTransform().Forward() * _attackOffset;
}

Ref<MeshRenderer> Weapon::GetMeshRenderer() const { return GetComponent<MeshRenderer>(); }

// _isRecharged is set here but not tested, so the caller must consult IsRecharged first.
void Weapon::AttackPrepare() {
    if (_owner->GetHealth().IsDead()) return;
    _isRecharged = true;
    AttackStarted.Raise();
    ActiveAttack();
}

void Weapon::ActiveAttack() {
    if (_attackProcess.IsRunning()) return;
    _attacked.Clear();
    _attackProcess = StartRoutine(Swing());
}

void Weapon::DeActiveAttack() {
    // A swing can also be cut off during the wind-up: its hit window then never opens, yet the
    // cooldown starts.
    if (!_attackProcess.IsRunning() || _cooldown.IsRunning()) return;
    _trailRenderer->SetEmitting(false);
    _cooldown = StartRoutine(CoolDown());
    _attackProcess.Stop();
}

Routine Weapon::Swing() {
    co_await Seconds(DrawBackTime);
    _trailRenderer->SetEmitting(true);
    PlayBackswingSound();
    co_await Seconds(SwingInTime);

    const Damage damage = RollDamage();
    for (int step = 0;; ++step) {
        // Tested with >= because DeActiveAttack does nothing while an earlier cooldown runs; the
        // swing then stays open and tries again at each step.
        if (step >= HitWindowSteps) DeActiveAttack();
        HitAllInReach(damage);
        co_await NextPhysicsStep();
    }
}

Routine Weapon::CoolDown() {
    // The length is fixed here, so a buff gained later does not shorten it: a speed of 1.2 s with
    // a factor of 1.5 gives 0.8 s.
    const float length = Speed() / _buffs.Factor(&IWeaponBuff::Speed);
    CooldownStarted.Raise(length);
    co_await Seconds(length);
    // Cleared before the event, so a handler that checks IsRecharged already finds the weapon
    // free.
    _isRecharged = false;
    CoolDownComplete.Raise();
}

// A base of 20 with a buff factor of 1.5 gives 30, and a critical hit doubles that to 60. Monsters
// skip the critical roll.
Damage Weapon::RollDamage() const {
    Damage damage = GetDamage();
    damage.Value *= _buffs.Factor(&IWeaponBuff::Damage);
    if (_owner.As<Monster>()) return damage;

    damage.IsCritical = Random::Range(0.0f, 100.0f) < CriticalChance;
    if (damage.IsCritical) damage.Value *= CriticalFactor;
    return damage;
}

void Weapon::HitAllInReach(const Damage& damage) {
    const int count = Physics::Overlap(Volume::Sphere(AttackCenter(), _attackRadius), _layerMask, _hitColliders);
    for (const Ref<Collider>& collider : std::span(_hitColliders).first(count)) {
        if (&collider->GetObject() != &_owner->GetObject()) TryDamage(damage, collider->GetComponent<IDamageable>());
    }
}

void Weapon::TryDamage(const Damage& damage, Ref<IDamageable> damageable) {
    // Add comes last, so neither null nor a target of a dead owner enters the set.
    if (_owner->GetHealth().IsAlive() && damageable && _attacked.Add(damageable)) {
        damageable->TakeDamage(Damage(damage, _owner), false);
    }
}

void Weapon::PlayBackswingSound() {
    const SoundsConfig& sounds = SoundsConfig::Instance();
    PlayAnyOf(IsClub() ? sounds.ClubsBackswing : sounds.SwordBackswing, *_backswingSource);
}

void Weapon::OnReceive(const IWeaponBuff& buff) {
    _buffs.Add(buff);
    if (_owner->IsPlayer()) Quorvane::SoundManager::PlaySound(Sounds::Effects::Increase());
}

}  // namespace Ravelmark::Gameplay
