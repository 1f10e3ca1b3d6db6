/*
 * Declares a chest that takes hits like other damageable things and shows its health on a bar.
 * TakeDamage changes the health through SetHealth and, once none is left, hands over to the
 * CrackUp routine.
 */
#pragma once

#include "game/gameplay/combat/damageable.h"
#include "game/gameplay/feedback/health_bar.h"
#include "game/gameplay/feedback/hit_flash.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"

/// Breaks open at the second hit, whatever its strength, and gives its breaker a point of experience.
class Chest final : public Platform::Component, public Ravelmark::Gameplay::IDamageable {
public:
    static void Describe(Platform::Fields<Chest>& fields);

    const Ravelmark::Gameplay::Health& GetHealth() const { return _health; }
    // Stores the health and updates the bar together, so a change made past it would leave the bar
    // out of date.
    void SetHealth(const Ravelmark::Gameplay::Health& health);
    // Finds the main camera at the first call and keeps it.
    const Platform::Ref<Platform::Camera>& Cam();

    void TakeDamage(const Ravelmark::Gameplay::Damage& damage, bool byDeBuff) override;

private:
    void OnStart() override;
    // Continues after TakeDamage has returned, as it waits for the cover to open.
    Platform::Routine CrackUp();

    Platform::Ref<Ravelmark::Gameplay::UI::HealthBar> _healthBar;
    Platform::Ref<Platform::Transform> _chestCover;
    std::vector<Platform::Ref<Platform::Renderer>> _meshRenderers;
    Platform::Ref<Platform::Collider> _collider;
    Platform::Ref<Platform::NavObstacle> _obstacle;
    Platform::Ref<Platform::ParticleSystem> _particleSystem;
    Platform::Ref<Platform::AudioSource> _chestOpeningAudio;

    Ravelmark::Gameplay::Health _health;
    Ravelmark::Gameplay::HitFlash _flash;
    Platform::Ref<Platform::Camera> _cam;
};
