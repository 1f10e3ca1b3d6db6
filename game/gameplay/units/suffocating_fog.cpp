/*
 * Runs one fog cloud from its drop to its end, handing the suffocation buff to the buff receivers
 * that touch it meanwhile.
 */
#include "game/gameplay/units/suffocating_fog.h"

#include "game/gameplay/buffs/buffs.h"
#include "game/gameplay/match/game_instance.h"
#include "platform/particles/particle_system.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

namespace {

constexpr float BillowTime = 2.0f;
constexpr float LingerTime = 3.0f;

}  // namespace

void SuffocatingFog::Describe(Fields<SuffocatingFog>& fields) {
    fields.Required("_particleSystem", &SuffocatingFog::_particleSystem);
}

void SuffocatingFog::Spawn(Unit& owner) {
    _owner = &owner;
    StartRoutine(Live());
}

// The particles play for 2 seconds and get 3 more to fade, so LifeTimeElapsed comes 5 seconds
// after Spawn.
Routine SuffocatingFog::Live() {
    _particleSystem->Play();
    co_await Seconds(BillowTime);
    _particleSystem->Stop();
    co_await Seconds(LingerTime);
    LifeTimeElapsed.Raise(*this);
}

void SuffocatingFog::Suffocate(const Collider& other) const {
    // Contacts made before Spawn find no owner and are ignored.
    if (!_owner || &other.GetObject() == &_owner->GetObject()) return;
    if (const auto receiver = other.GetComponent<IBuffReceiver>()) {
        GameInstance::GetBuffManager()->Receive(*receiver, Buffs::Suffocation, _owner);
    }
}
