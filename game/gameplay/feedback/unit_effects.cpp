/*
 * Switches the sounds, particles and badges that show which buffs a unit has, and plays its
 * one-off effects. A change passes through Switch, which updates one buff's parts and then works
 * out the shared rings from the badges that are active. The badges themselves are the only record
 * of what is on. Two groups turn against each other for as long as the component lives.
 */
#include "game/gameplay/feedback/unit_effects.h"

#include "game/gameplay/feedback/play_sound.h"
#include "platform/tween/tweens.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr float SpinDegrees = 180.0f;  // the rings look the same after half a turn
constexpr float SpinTime = 2.0f;

}  // namespace

void UnitEffects::Describe(Fields<UnitEffects>& fields) {
    // Everything is optional, so each use below checks for an empty reference first.
    fields.Optional("BuffReceiveFX", &UnitEffects::_buffReceiveFX);
    fields.Optional("DeathFX", &UnitEffects::_deathFX);
    fields.Optional("HealFX", &UnitEffects::_healFX);
    fields.Optional("DamageFX", &UnitEffects::_damageFX);
    fields.Optional("RechargeFX", &UnitEffects::_rechargeFX);
    fields.Optional("SpeedFX", &UnitEffects::_speedFX);
    fields.Optional("HealRing", &UnitEffects::_healRing);
    fields.Optional("DamageRing", &UnitEffects::_damageRing);
    fields.Optional("RechargeRing", &UnitEffects::_rechargeRing);
    fields.Optional("SpeedRing", &UnitEffects::_speedRing);
    fields.Optional("_healSound", &UnitEffects::_healSound);
    fields.Optional("_speedUpSound", &UnitEffects::_speedUpSound);
    fields.Optional("_damageSound", &UnitEffects::_damageSound);
    fields.Optional("_rechargeSound", &UnitEffects::_rechargeSound);
    fields.Optional("BigRing", &UnitEffects::_bigRing);
    fields.Optional("MiddleRing", &UnitEffects::_middleRing);
    fields.Optional("SmallRing", &UnitEffects::_smallRing);
    fields.Optional("InnerMovingGroup", &UnitEffects::_innerMovingGroup);
    fields.Optional("OuterMovingGroup", &UnitEffects::_outerMovingGroup);
    fields.Optional("SpeedTrail", &UnitEffects::_speedTrail);
}

void UnitEffects::OnStart() {
    // A template may come with badges switched on; this clears them, and switching off plays no
    // sound.
    SetActiveAll(false);
    Spin(_innerMovingGroup, SpinDegrees);
    Spin(_outerMovingGroup, -SpinDegrees);
}

// Sets the world rotation back on every late update, so the effects don't turn with the unit.
void UnitEffects::OnLateUpdate() { GetTransform().SetRotation({}); }

void UnitEffects::Spin(const Ref<Transform>& group, float degrees) {
    if (!group) return;
    // Captures copies, since the tween calls this long after Spin has returned.
    const auto turn = [=](float progress, bool) { group->SetLocalRotation(AngleAxis(degrees * progress, Axis::Up)); };
    // Each loop starts again from angle 0, and the linear ease keeps the speed even across the
    // seam. An angle at which the rings look different would show as a jump.
    Tweens::Progress(*this, SpinTime, turn).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void UnitEffects::SetSpeedUpEnabled(bool isOn) {
    Switch(isOn, _speedUpSound, _speedFX, _speedRing);
    // The trail belongs to this buff alone, so it is handled outside Switch.
    if (_speedTrail) _speedTrail->SetEmitting(isOn);
}

void UnitEffects::SetActiveAll(bool isOn) {
    SetHealEnabled(isOn);
    SetSpeedUpEnabled(isOn);
    SetMegaDamageEnabled(isOn);
    SetFastRechargeEnabled(isOn);
}

void UnitEffects::PlayReceive() {
    if (_buffReceiveFX) _buffReceiveFX->Play();
}

void UnitEffects::PlayDeath() {
    if (_deathFX) _deathFX->Play();
}

// The sound plays only on switching on, and again on each such call, even if the buff was on
// already.
void UnitEffects::Switch(bool isOn, const Sound& sound, const Particles& particles, const Badge& badge) {
    if (isOn) PlayIfSet(sound);
    if (particles) isOn ? particles->Play() : particles->Stop();
    if (badge) badge->SetActive(isOn);
    // Must follow the change of the badge, because the rings are worked out from its active flag.
    RefreshRings();
}

void UnitEffects::RefreshRings() {
    // Reads the badge's own flag, so a hidden parent doesn't make an active buff look switched
    // off.
    const auto shows = [](const Badge& badge) { return badge && badge->IsActiveSelf(); };
    // Heal and speed light the big ring, damage and recharge the small one, and either pair the
    // middle one. Heal alone gives big and middle; heal with damage gives all three. Switching
    // heal off while speed is on leaves the big ring lit.
    const bool outer = shows(_healRing) || shows(_speedRing);
    const bool inner = shows(_damageRing) || shows(_rechargeRing);
    if (_bigRing) _bigRing->SetEnabled(outer);
    if (_smallRing) _smallRing->SetEnabled(inner);
    if (_middleRing) _middleRing->SetEnabled(outer || inner);
}

}  // namespace Ravelmark::Gameplay
