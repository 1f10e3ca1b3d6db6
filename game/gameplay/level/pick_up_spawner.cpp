/*
 * Runs the cycle of one spawn spot: a countdown ends in Spawn, and collecting the pick-up starts
 * the next countdown and returns the object to its pool.
 */
#include "game/gameplay/level/pick_up_spawner.h"

#include "game/gameplay/feedback/play_sound.h"
#include "game/gameplay/level/pools.h"
#include "platform/platform.h"

namespace Ravelmark::Gameplay {

using namespace Platform;
using Quorvane::ObjectPool::PickUps;

namespace {

constexpr float EffectLead = 0.2f;  // seconds by which the effect comes before the pick-up

}  // namespace

Routine PickUpSpawner::CountDown() {
    for (int left = SpawnTime; left > 0; --left) {
        _textTime->SetValue(std::to_string(left));
        co_await Seconds(1.0);
    }
    // Effect and sound start 0.2 seconds early, while the text still shows 1; it is cleared once
    // the pick-up is there.
    _spawnFX->Play();
    PlayIfSet(_spawnAudio);
    co_await Seconds(EffectLead);
    Spawn();
    _textTime->SetValue("");
}

void PickUpSpawner::Spawn() {
    const Ref<PickUp> pickUp = PickUps::Get<PickUp>(Random::Pick(PickUpTypes), _spawnPoint);
    pickUp->Collected.Subscribe(this, &PickUpSpawner::OnCollected);
    Transform& placement = pickUp->GetTransform();
    // Sets a known local pose, whatever an earlier use of the pooled object left behind.
    placement.SetLocalPosition({});
    placement.SetLocalRotation({});
    placement.SetLocalScale(Vector3(1.0f));
}

void PickUpSpawner::OnCollected(PickUp& pickUp) {
    StartSpawnTimer();
    PickUps::Release(pickUp);
}

}  // namespace Ravelmark::Gameplay
