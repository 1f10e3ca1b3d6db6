/*
 * Declares a fog component that Spawn starts, that sends entering and staying colliders through
 * one check, and that announces its end by an event.
 */
#pragma once

#include "game/gameplay/units/unit.h"

/// A cloud that suffocates everyone in it but the unit that dropped it.
class SuffocatingFog final : public Platform::Component, public Platform::ITriggerListener {
public:
    // Raised when a run ends; the fog does not remove itself.
    Platform::Event<SuffocatingFog&> LifeTimeElapsed;

    static void Describe(Platform::Fields<SuffocatingFog>& fields);

    void Spawn(Ravelmark::Gameplay::Unit& owner);

private:
    void OnTriggerEnter(Platform::Collider& other) override { Suffocate(other); }
    // Staying counts like entering, so the buff is handed over again while contact lasts.
    void OnTriggerStay(Platform::Collider& other) override { Suffocate(other); }

    Platform::Routine Live();
    void Suffocate(const Platform::Collider& other) const;

    Platform::Ref<Platform::ParticleSystem> _particleSystem;

    Platform::Ref<Ravelmark::Gameplay::Unit> _owner;
};
