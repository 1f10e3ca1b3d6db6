/*
 * Gathers the particles, rings, sounds and trail that make up a unit's effects, and ties each buff
 * to its own group of them. The inline setters hand a buff's sound, particles and ring to Switch,
 * while the matching getters ask the particles whether they are playing. No flag is stored for a
 * buff, so the particles' playing state is the only record of it here.
 */
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail_renderer.h"
#include "platform/sprites/sprite_renderer.h"

namespace Ravelmark::Gameplay {

/// The rings and sparks that show a unit's buffs, and its death effect. Every part is optional.
class UnitEffects final : public Platform::Component {
public:
    static void Describe(Platform::Fields<UnitEffects>& fields);

    // False both when the effect is off and when the unit has no such particles.
    bool HealEnabled() const { return IsPlaying(_healFX); }
    bool SpeedUpEnabled() const { return IsPlaying(_speedFX); }
    bool MegaDamageEnabled() const { return IsPlaying(_damageFX); }
    bool FastRechargeEnabled() const { return IsPlaying(_rechargeFX); }
    // The three parts must belong to one buff: HealEnabled reads _healFX, so other particles here
    // would make getter and setter disagree.
    void SetHealEnabled(bool isOn) { Switch(isOn, _healSound, _healFX, _healRing); }
    void SetSpeedUpEnabled(bool isOn);
    void SetMegaDamageEnabled(bool isOn) { Switch(isOn, _damageSound, _damageFX, _damageRing); }
    void SetFastRechargeEnabled(bool isOn) { Switch(isOn, _rechargeSound, _rechargeFX, _rechargeRing); }
    void SetActiveAll(bool isOn);

    void PlayReceive();
    void PlayDeath();

private:
    using Particles = Platform::Ref<Platform::ParticleSystem>;
    using Sound = Platform::Ref<Platform::AudioSource>;
    using Badge = Platform::Ref<Platform::SceneObject>;

    void OnStart() override;
    void OnLateUpdate() override;

    // The reference is tested first, so an empty one is not followed.
    static bool IsPlaying(const Particles& particles) { return particles && particles->IsPlaying(); }
    void Switch(bool isOn, const Sound& sound, const Particles& particles, const Badge& badge);
    void RefreshRings();
    void Spin(const Platform::Ref<Platform::Transform>& group, float degrees);

    Particles _buffReceiveFX, _deathFX, _healFX, _damageFX, _rechargeFX, _speedFX;
    Badge _healRing, _damageRing, _rechargeRing, _speedRing;
    Sound _healSound, _speedUpSound, _damageSound, _rechargeSound;
    Platform::Ref<Platform::SpriteRenderer> _bigRing, _middleRing, _smallRing;
    Platform::Ref<Platform::Transform> _innerMovingGroup, _outerMovingGroup;
    Platform::Ref<Platform::TrailRenderer> _speedTrail;
};

}  // namespace Ravelmark::Gameplay
