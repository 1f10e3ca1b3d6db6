/*
 * Runs a unit's five skills, each through a SkillRun that holds the routine doing the work, a
 * timer and a cooldown. An Active call checks CanFire, marks the run busy through BeginSkill and
 * starts the work. The work loops have no exit of their own: the matching End call stops them
 * through EndSkill, which also starts the cooldown that frees the skill again. The power attack
 * has no timer, as animation events open and close it.
 */
#include "game/gameplay/feedback/play_sound.h"
#include "game/gameplay/level/pools.h"
#include "game/gameplay/units/suffocating_fog.h"
#include "game/gameplay/units/unit.h"
#include "platform/particles/particle_system.h"

namespace Ravelmark::Gameplay {

using namespace Platform;
using Quorvane::ObjectPool::SkillEffects;
using Quorvane::ObjectPool::SkillEffectType;

namespace {

constexpr float CastDistance = 1.0f;

constexpr float DashTime = 0.15f;
constexpr float DashRadius = 0.6f;
// Added at each physics step, not once: with a _speed of 5 the body gains 10 units of speed per
// step.
constexpr float DashSpeedsPerStep = 2.0f;

constexpr float GravityChargeTime = 1.0f;
// Counted from activation, so it includes the charge: 1.5 s less 1.0 s leaves 0.5 s of pulling.
constexpr float GravityTime = 1.5f;
constexpr float GravityEffectScale = 6.0f;
constexpr float GravityPullRadius = 4.0f;
constexpr float GravityPullSpeed = 20.0f;
constexpr float GravityHitRadius = 1.0f;
constexpr float GravityDamageFactor = 0.5f;

constexpr float PowerAttackRadius = 3.0f;
constexpr float PowerAttackDamageFactor = 2.0f;

constexpr float FogTime = 5.0f;
constexpr float FogProbeRadius = 0.1f;

constexpr float WhirlwindRadius = 1.5f;
constexpr float WhirlwindPulse = 0.5f;
constexpr float WhirlwindEffectTime = 2.0f;
constexpr float WhirlwindFadeTime = 1.0f;

}  // namespace

void Unit::AllowSkill(SkillType skill) {
    if (ContainsSkill(skill)) return;
    _allowedSkills.push_back(skill);
    AllowSkillAdded.Raise({skill, CountAllowedSkills()});
}

SkillType Unit::GetRandomSkill() const {
    return _allowedSkills.empty() ? SkillType::None : Random::Pick(_allowedSkills);
}

bool Unit::CanFire(SkillType skill, const SkillRun& run) const {
    // isActive stays set through the cooldown as well, so this one flag refuses both a running and
    // a recharging skill.
    return ContainsSkill(skill) && _health.IsAlive() && !run.isActive;
}

void Unit::EndSkill(SkillRun& run, const Event<float>& cooldownStarted) {
    run.action.Stop();
    run.timer.Stop();
    // A death begins the cooldown anew; the earlier one must not end it before the time that was announced.
    run.cooldown.Stop();
    run.cooldown = StartRoutine(CoolDown(&run, &cooldownStarted));
}

// The routine holds both pointers across its wait, so they must point to members of the unit, not
// to locals of the caller. With a _skillCooldown of 5 s a dash is unavailable for about 0.15 + 5 =
// 5.15 s.
Routine Unit::CoolDown(SkillRun* run, const Event<float>* started) {
    started->Raise(_skillCooldown);
    co_await Seconds(_skillCooldown);
    run->isActive = false;
}

void Unit::BeginSkill(SkillRun& run, const Event<>& activated) {
    // EndAllSkills also starts a cooldown for an idle skill, and CanFire lets that skill fire
    // meanwhile. Left running, that cooldown would clear isActive in the middle of the new use.
    run.cooldown.Stop();
    run.isActive = true;
    activated.Raise();
}

Routine Unit::After(float seconds, void (Unit::*action)()) {
    co_await Seconds(seconds);
    (this->*action)();
}

// The power attack takes two calls because it has two phases: CancelPendingPowerAttack acts before
// the animation event has started Slam, the handler after it. At most one of them starts a
// cooldown.
void Unit::EndAllSkills() {
    EndDash();
    EndGravity();
    CancelPendingPowerAttack();
    OnDeActivePowerAttackAnimationHandler();
    EndSuffocation();
    EndWhirlwind();
}

// Uses the weapon's damage without its buffs or critical roll: a factor of 2 on a weapon value of
// 15 deals 30. A null alreadyHit means no memory, so the caller must limit repeated hits.
void Unit::HitWithSkill(const Platform::Collider& collider, float factor, RefSet<IDamageable>* alreadyHit) {
    if (&collider.GetObject() == &GetObject()) return;
    const Ref<IDamageable> target = collider.GetComponent<IDamageable>();
    if (target && (!alreadyHit || alreadyHit->Add(target))) {
        target->TakeDamage(Damage(factor * _weapon->GetDamage().Value, this), false);
    }
}

// Sweeps a capsule one unit along the direction. The result is a view of _dashRaycastHits, which
// dash and whirlwind share, so it must be used up before the next cast.
std::span<const CastHit> Unit::CastBody(float radius, const Vector3& direction) {
    const Volume body = Volume::Capsule(Position(), Position() + Axis::Up, radius);
    return std::span(_dashRaycastHits)
        .first(Physics::Cast(body, direction, CastDistance, _dashHitLayerMask, _dashRaycastHits));
}

std::span<const Ref<Platform::Collider>> Unit::FindAround(float radius,
                                                          std::span<Ref<Platform::Collider>> buffer) const {
    return buffer.first(Physics::Overlap(Volume::Sphere(Position(), radius), _dashHitLayerMask, buffer));
}

void Unit::ActiveDashSkill() {
    if (!CanFire(SkillType::Dash, _dash) || _state == CharacterAnimationState::PowerAttack || DashIsUsed()) return;
    BeginSkill(_dash, DashActivated);
    PlayIfSet(_dashAudio);
    _dashFX->Play();
    _dashDamageables.Clear();
    _dash.action = StartRoutine(Dash());
    _dash.timer = StartRoutine(After(DashTime, &Unit::EndDash));
}

Routine Unit::Dash() {
    const Vector3 facing = GetTransform().Forward();
    DisableBrain();
    while (true) {
        for (const CastHit& hit : CastBody(DashRadius, facing)) HitWithSkill(*hit.collider, 1.0f, &_dashDamageables);
        _body->SetVelocity(_body->Velocity() + facing * (DashSpeedsPerStep * _speed));
        co_await NextPhysicsStep();
    }
}

void Unit::EndDash() {
    EnableBrain(false);
    EndSkill(_dash, DashActiveCooldown);
}

void Unit::ActiveGravitySkill() {
    if (!CanFire(SkillType::Gravity, _gravity)) return;
    BeginSkill(_gravity, GravityActivated);
    PlayIfSet(_gravityAudio);
    Transform& effect = _gravitySkillFX->GetTransform();
    // EndGravity does not shrink the effect, so each use resets it before it grows from 1 to 6;
    // halfway, at 0.5 s, the scale is 3.5.
    effect.SetLocalScale(Vector3(1.0f));
    _gravitySkillFX->Play();
    Tweens::Scale(effect, Vector3(GravityEffectScale), GravityChargeTime).SetEase(Ease::Linear);
    _gravity.action = StartRoutine(Pull());
    _gravity.timer = StartRoutine(After(GravityTime, &Unit::EndGravity));
}

// Null for the caster, for a collider without a Unit and for a unit already hit, so a target is
// damaged once and then no longer pulled.
Ref<Unit> Unit::AsGravityTarget(const Platform::Collider& collider) const {
    const Ref<Unit> unit = collider.GetComponent<Unit>();
    return unit.Get() == this || _gravityDamaged.Contains(unit) ? nullptr : unit;
}

Routine Unit::Pull() {
    co_await Seconds(GravityChargeTime);
    _gravityDamaged.Clear();
    while (true) {
        // The pull comes first, so a unit already within the hit radius also gets its brain
        // disabled and is listed for EndGravity; the second pass then cancels the velocity set
        // here.
        for (const auto& collider : FindAround(GravityPullRadius, _gravityHits)) {
            const Ref<Unit> target = AsGravityTarget(*collider);
            if (!target) continue;
            _gravityPulled.Add(target);
            target->DisableBrain();
            target->_body->SetVelocity(Normalized(Position() - target->Position()) * GravityPullSpeed);
        }
        for (const auto& collider : FindAround(GravityHitRadius, _gravityHits)) {
            const Ref<Unit> target = AsGravityTarget(*collider);
            if (!target) continue;
            target->_body->SetVelocity({});
            _gravityDamaged.Add(target);
            HitWithSkill(*collider, GravityDamageFactor, nullptr);
        }
        co_await NextPhysicsStep();
    }
}

void Unit::EndGravity() {
    _gravitySkillFX->Stop();
    EndSkill(_gravity, GravityActiveCooldown);
    // Brains stay off after the hit as well and are handed back here, also when the pull is cut
    // short.
    for (const Ref<Unit>& pulled : _gravityPulled) {
        if (pulled) pulled->EnableBrain(false);
    }
    _gravityPulled.Clear();
}

void Unit::ActivePowerAttackSkill() {
    if (!CanFire(SkillType::PowerAttack, _powerAttack)) return;
    SetState(CharacterAnimationState::PowerAttack);
    // SetState can leave the state unchanged; without this check the skill would be marked busy
    // with no animation event to end it.
    if (_state != CharacterAnimationState::PowerAttack) return;
    _isPowerAttackPending = true;
    BeginSkill(_powerAttack, PowerAttackActivated);
}

void Unit::OnActivePowerAttackAnimationHandler() {
    // The clip of a unit that died in this frame still reaches its events.
    if (_powerAttack.action.IsRunning() || _health.IsDead()) return;
    _isPowerAttackPending = false;
    PlayIfSet(_attackSource);
    _powerAttackFX->Play();
    _powerAttacked.Clear();
    _powerAttack.action = StartRoutine(Slam());
}

Routine Unit::Slam() {
    while (true) {
        for (const auto& collider : FindAround(PowerAttackRadius, _hitColliders)) {
            HitWithSkill(*collider, PowerAttackDamageFactor, &_powerAttacked);
        }
        co_await NextPhysicsStep();
    }
}

void Unit::OnDeActivePowerAttackAnimationHandler() {
    if (!_powerAttack.action.IsRunning()) return;
    _powerAttackFX->Stop();
    EndSkill(_powerAttack, PowerAttackActiveCooldown);
}

void Unit::CancelPendingPowerAttack() {
    if (std::exchange(_isPowerAttackPending, false)) EndSkill(_powerAttack, PowerAttackActiveCooldown);
}

void Unit::ActiveSuffocationSkill() {
    if (!CanFire(SkillType::SuffocatingFog, _suffocation)) return;
    BeginSkill(_suffocation, SuffocationActivated);
    _suffocation.action = StartRoutine(DropFog());
    _suffocation.timer = StartRoutine(After(FogTime, &Unit::EndSuffocation));
}

Routine Unit::DropFog() {
    PlayIfSet(_suffocationFogAudio);
    _suffocationTrail->Play();
    const auto isFog = [](const CastHit& hit) { return bool(hit.collider->GetComponent<SuffocatingFog>()); };
    while (true) {
        const Volume probe = Volume::Sphere(Position(), FogProbeRadius);
        const int count =
            Physics::Cast(probe, -Axis::Forward, CastDistance, _suffocationFogLayerMask, _suffocatingRaycastHits);
        // Drops a fog only when the probe finds none. As the unit moves on, this spaces the fogs
        // out instead of adding one per physics step.
        if (std::ranges::none_of(std::span(_suffocatingRaycastHits).first(count), isFog)) {
            const auto fog = SkillEffects::Get<SuffocatingFog>(SkillEffectType::SuffocationFog, Position(),
                                                               GetTransform().Rotation());
            fog->LifeTimeElapsed.Subscribe(this, &Unit::OnFogElapsed);
            fog->Spawn(*this);
        }
        co_await NextPhysicsStep();
    }
}

void Unit::OnFogElapsed(SuffocatingFog& fog) {
    SkillEffects::Release(fog);
    // A pooled fog can be handed out again, and DropFog subscribes anew; a leftover subscription
    // would call this twice.
    fog.LifeTimeElapsed.Unsubscribe(this);
}

void Unit::EndSuffocation() {
    _suffocationTrail->Stop();
    EndSkill(_suffocation, SuffocationActiveCooldown);
}

void Unit::ActiveWhirlwindSkill() {
    if (!CanFire(SkillType::Whirlwind, _whirlwind)) return;
    BeginSkill(_whirlwind, WhirlwindActivated);
    _whirlwind.timer = StartRoutine(WindDown());
    _whirlwind.action = StartRoutine(Whirl());
    PlayIfSet(_whirlwindAudio);
    _whirlwindFX->Play();
}

Routine Unit::Whirl() {
    while (true) {
        // No set is passed: a target in reach takes full weapon damage again at each 0.5 s pulse.
        for (const CastHit& hit : CastBody(WhirlwindRadius, Axis::Up)) HitWithSkill(*hit.collider, 1.0f, nullptr);
        co_await Seconds(WhirlwindPulse);
    }
}

// The effect stops at 2 s, but Whirl goes on through the fade until 3 s.
Routine Unit::WindDown() {
    co_await Seconds(WhirlwindEffectTime);
    _whirlwindFX->Stop();
    co_await Seconds(WhirlwindFadeTime);
    EndWhirlwind();
}

void Unit::EndWhirlwind() {
    _whirlwindFX->Stop();
    EndSkill(_whirlwind, WhirlwindActiveCooldown);
}

}  // namespace Ravelmark::Gameplay
