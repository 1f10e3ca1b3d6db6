/*
 * Carries a unit through hits, regeneration, death and return to life. TakeDamage lowers the
 * health and shows the hit, then either calls Die or restarts the wait for regeneration, with a
 * knock-back if a unit struck directly. SetHealth stores the new value and revives a dead unit,
 * but does not call Die, so code that lowers health must check for death itself.
 */
#include "foundation/delayed_calls/delayed_call.h"
#include "foundation/fx/fx_manager.h"
#include "foundation/sound/sound_manager.h"
#include "game/gameplay/feedback/health_bar.h"
#include "game/gameplay/feedback/play_sound.h"
#include "game/gameplay/feedback/unit_effects.h"
#include "game/gameplay/input/player_controller.h"
#include "game/gameplay/level/pick_up.h"
#include "game/gameplay/level/pools.h"
#include "game/gameplay/units/animation_parameters.h"
#include "game/gameplay/units/unit.h"
#include "game/progression/catalogue/effects.h"
#include "game/progression/catalogue/sounds.h"
#include "game/progression/catalogue/sounds_config.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr Vector3 ChestHeight{0.0f, 1.0f, 0.0f};
constexpr float HitDirectionLength = 0.5f;
// Times the length 0.5 this makes 5 units a second, and the minus turns a direction towards the
// attacker into a push away: about 1 unit in 0.2 seconds.
constexpr float KnockBackFactor = -10.0f;
constexpr float KnockBackTime = 0.2f;

constexpr float RegenerationDelay = 5.0f;
constexpr float RegenerationInterval = 1.0f;
constexpr float RegenerationShare = 0.05f;

constexpr float DropDelay = 1.0f;
constexpr float DropHeight = 0.5f;
constexpr float SinkDelay = 2.5f;
constexpr float SinkTime = 2.0f;
constexpr float SunkHeight = -1.0f;

}  // namespace

void Unit::SetHealth(const Health& health) {
    // Must come before the new value is stored, as the old one tells that the unit was dead. A
    // change meant only for the living needs its own check before calling this.
    if (_health.IsDead()) Revive();
    _health = health;
    _healthBar->SetValue(health);
}

void Unit::TakeDamage(const Damage& damage, bool byDeBuff) {
    if (_health.IsDead()) return;
    _hitFlash.Play(*this, std::array{Ref<Renderer>(_modelRenderer)});
    _healthBar->SetDamage(damage);
    SetHealth(_health - damage);
    Attacked.Raise();

    // Stays empty for debuffs and for damagers that are not units; these cause no blood,
    // statistics or knock-back.
    std::optional<Vector3> hitDirection;
    if (const Ref<Unit> attacker = damage.Damager.As<Unit>(); attacker && !byDeBuff) {
        hitDirection = Normalized(attacker->Position() - Position()) * HitDirectionLength;
        ShowBlow(damage, *hitDirection);
        if (attacker->_isPlayer && attacker->_playerController)
            attacker->_playerController->Statistics().Damage += damage.Value;
    }
    if (_health.IsDead()) return Die(damage.Damager);

    if (hitDirection) {
        _animations->SetFloat(AnimationParameters::XHit, hitDirection->x);
        _animations->SetFloat(AnimationParameters::ZHit, hitDirection->z);
        // An older knock-back left running would switch the brain back on in the middle of the new
        // one.
        _hitReactionRoutine.Stop();
        _hitReactionRoutine = StartRoutine(KnockBack(Flat(*hitDirection)));
    }
    _regeneration.Stop();
    _regeneration = StartRoutine(Regenerate());
    SetState(CharacterAnimationState::TakeDamage);
}

void Unit::ShowBlow(const Damage& damage, const Vector3& hitDirection) {
    const auto name = damage.IsCritical ? Effects::Battle::BloodSplatCritical : Effects::Battle::BloodSplatDirectional;
    if (const Ref<PoolableFx> blood = FxManager::Get(name, nullptr)) {
        blood->GetTransform().SetPosition(Position() + ChestHeight + hitDirection);
        blood->GetTransform().SetRotation(LookRotation(-hitDirection));
        blood->Play();
    }
    const SoundsConfig& sounds = SoundsConfig::Instance();
    PlayAnyOf(_weapon->IsClub() ? sounds.ClubsAttack : sounds.SwordAttack, *_damageAudio);
}

Routine Unit::KnockBack(Vector3 hitDirection) {
    DisableBrain();
    _body->SetVelocity(hitDirection * KnockBackFactor);
    co_await Seconds(KnockBackTime);
    EnableBrain(false);
}

Routine Unit::Regenerate() {
    co_await Seconds(RegenerationDelay);
    // Tested after each wait, since SetHealth on a dead unit would revive it. With a maximum of
    // 200 each round restores 10.
    while (_health.IsAlive()) {
        SetHealth(_health + RegenerationShare * float(_health.Max()));
        co_await Seconds(RegenerationInterval);
    }
}

void Unit::Die(const Ref<IDamager>& damager) {
    DisableHighlight();
    if (_effects) _effects->PlayDeath();
    PlayIfSet(_ghostAudio);
    // From here SetState refuses every request. The unit is also halted and its collider off
    // before Killed is raised, so listeners meet it in that condition.
    _state = CharacterAnimationState::Die;
    DisableBrain();
    _movementVector = {};
    _capsule->SetEnabled(false);

    // A listener's failure must not leave the unit half dead.
    if (const Ref<Unit> killer = damager.As<Unit>())
        Log::Guarded([&] { Killed->Raise({.Victim = this, .Killer = killer}); });

    if (_effects) _effects->SetActiveAll(false);
    if (!_isPlayer) LeaveRemains();
    EndAllSkills();
}

void Unit::LeaveRemains() {
    // Taken at death, so the drop 1 second later lies where the unit fell, half a unit up. The
    // body starts sinking after 2.5 seconds and is down after 4.5.
    const Vector3 spot = Flat(GetTransform().Position()) + Axis::Up * DropHeight;
    DelayedCall::Run(DropDelay, [unit = Ref(this), spot] {
        if (unit) unit->OnDie(spot);
    });
    _sinking = Tweens::MoveY(GetTransform(), SunkHeight, SinkTime).SetDelay(SinkDelay);
}

void Unit::OnDie(const Vector3& position) {
    const auto drop = Quorvane::ObjectPool::PickUps::Get<PickUp>(PickUpType::QuickHeal, position);
    if (drop) drop->GetObject().MoveToScene(Scenes::Active());
}

void Unit::Revive() {
    // A sinking still under way would go on pulling the living unit down, so it is killed and the
    // height reset.
    if (_sinking.IsActive()) {
        _sinking.Kill();
        GetTransform().SetPosition(Flat(GetTransform().Position()));
    }
    _healthBar->Show();
    EnableHighlight();
    EnableBrain(true);
    // Written directly, because SetState would refuse to leave Die.
    _state = CharacterAnimationState::Idle;
    _animations->SetInteger(AnimationParameters::State, static_cast<int>(_state));
    _animations->Play("Idle 1");
    _capsule->SetEnabled(true);
}

void Unit::Resurrect() {
    Quorvane::SoundManager::PlaySound(Sounds::Unit::Resurrection());
    FxManager::GetAndPlay(Effects::Battle::MagicSoftExplosionBlue, &GetTransform(), ChestHeight, true);
    // Refills to the current maximum, not to _baseHealth. For a dead unit this call also runs
    // Revive.
    SetHealth(Health(_health.Max()));
    _healthBar->Show();
    EnableHighlight();
}

}  // namespace Ravelmark::Gameplay
