/*
 * Declares the component that ties a spawn point, a countdown text and an effect to pooled
 * pick-ups. OnWake blanks the text, OnStart begins the first countdown, and from then on each
 * collection begins another.
 */
#pragma once

#include "game/gameplay/level/pick_up.h"
#include "platform/audio/audio_source.h"
#include "platform/particles/particle_system.h"
#include "text/text.h"

namespace Ravelmark::Gameplay {

/// A spot that counts down and puts out a random pick-up, again each time that is taken.
class PickUpSpawner final : public Platform::Component {
public:
    static constexpr int SpawnTime = 10;  // seconds
    // Spawn draws from this list alone, so a new enum value does not appear in the arena until it
    // is added here.
    static constexpr std::array PickUpTypes{PickUpType::Heal, PickUpType::FastRecharge, PickUpType::MegaDamage,
                                            PickUpType::SpeedUp};

    static void Describe(Platform::Fields<PickUpSpawner>& fields) {
        fields.Required("_spawnPoint", &PickUpSpawner::_spawnPoint);
        fields.Required("_textTime", &PickUpSpawner::_textTime);
        fields.Required("_spawnFX", &PickUpSpawner::_spawnFX);
        // May stay unset, as the countdown plays it through PlayIfSet.
        fields.Optional("_spawnAudio", &PickUpSpawner::_spawnAudio);
    }

    void Spawn();
    // Does not stop a countdown that is already running, so call it only when none is.
    void StartSpawnTimer() { StartRoutine(CountDown()); }

private:
    void OnWake() override { _textTime->SetValue(""); }
    void OnStart() override { StartSpawnTimer(); }

    Platform::Routine CountDown();
    void OnCollected(PickUp& pickUp);

    Platform::Ref<Platform::Transform> _spawnPoint;
    Platform::Ref<Quorvane::UI::Text> _textTime;
    Platform::Ref<Platform::ParticleSystem> _spawnFX;
    Platform::Ref<Platform::AudioSource> _spawnAudio;
};

}  // namespace Ravelmark::Gameplay
