/*
 * Drives the particle systems and trails of one effect together and restores them for reuse. Init
 * has to run first, as it fills the lists that the other methods walk and notes the scale and
 * lifetimes that Reset puts back. A release goes through FxManager to the pool, which calls Reset
 * before it parks the effect.
 */
#include "foundation/fx/poolable_fx.h"

#include "foundation/delayed_calls/delayed_call.h"
#include "foundation/fx/fx_manager.h"
#include "foundation/fx/fx_pool.h"

using namespace Platform;

void PoolableFx::Init() {
    _startScale = GetTransform().LocalScale();
    _trails = GetObject().GetComponentsInChildren<TrailRenderer>(Search::IncludeInactive);
    _particleSystems = GetObject().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive);
    _defaultParticleLifeTime.clear();
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        system->playOnWake = false;
        // Kept in the order of the systems, since Reset pairs the two lists by index.
        _defaultParticleLifeTime.push_back(system->lifetime);
    }
    Stop(ParticleStop::StopEmittingAndClear);
}

void PoolableFx::SetInUse(bool inUse) {
    _inUse = inUse;
    StateChanged.Raise(inUse);
}

PoolableFx& PoolableFx::Play() {
    for (const Ref<ParticleSystem>& system : _particleSystems) system->Play();
    // ClearTrails leaves the trails switched off, so they come on again here.
    for (const Ref<TrailRenderer>& trail : _trails) trail->SetEnabled(true);
    return *this;
}

void PoolableFx::Stop(ParticleStop behaviour) {
    for (const Ref<ParticleSystem>& system : _particleSystems) system->Stop(behaviour);
}

bool PoolableFx::IsPlaying() const { return !_particleSystems.empty() && _particleSystems.front()->IsEmitting(); }

PoolableFx& PoolableFx::Flip(bool needFlip) {
    constexpr float HalfTurn = 180.0f;  // degrees
    // Stores the new side and compares it with the old, so asking for the same side twice turns
    // nothing.
    if (std::exchange(_isFlipped, needFlip) == needFlip) return *this;
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        // The ends change places as they turn: 10 to 30 becomes 210 and 190, and a second flip
        // gives 370 to 390, the first range one full turn on.
        system->rotation = {system->rotation.max + HalfTurn, system->rotation.min + HalfTurn};
        Transform& transform = system->GetTransform();
        transform.SetLocalPosition(transform.LocalPosition() * Vector3(1.0f, -1.0f, 1.0f));
    }
    return *this;
}

PoolableFx& PoolableFx::SetLayer(int layer) {
    GetObject().SetLayerRecursively(layer);
    return *this;
}

PoolableFx& PoolableFx::AppendLifetime(float seconds) {
    for (const Ref<ParticleSystem>& system : _particleSystems) {
        // The range shrinks to one value: 1 to 2 seconds with 0.5 added gives 2.5 for every
        // particle. Repeated calls add up until Reset.
        system->lifetime = FloatRange::Constant(system->lifetime.max + seconds);
    }
    return *this;
}

float PoolableFx::GetLifeTime() const {
    float longest = 0.0f;
    for (const Ref<ParticleSystem>& system : _particleSystems) longest = std::max(longest, system->lifetime.max);
    return longest;
}

void PoolableFx::Release() { FxManager::Release(this); }

RoutineHandle PoolableFx::ReleaseAfter(float seconds) {
    // Otherwise the end of the particles could release the effect ahead of the timer.
    AutoRelease = false;
    // Holds a Ref and not a bare pointer, as the effect may die with its parent before the time is
    // up.
    return DelayedCall::Run(seconds, [effect = Ref(this)] { FxManager::Release(effect); });
}

void PoolableFx::DetachFromObject() {
    Stop(ParticleStop::StopEmitting);
    GetTransform().SetParent({});
}

void PoolableFx::ClearTrails() {
    for (const Ref<TrailRenderer>& trail : _trails) {
        trail->Clear();
        trail->SetEnabled(false);
    }
}

void PoolableFx::Reset() {
    Stop(ParticleStop::StopEmittingAndClear);
    ClearTrails();
    // Runs while the effect still has its old parent. The position, scale, root layer and
    // lifetimes are written afterwards, so changes made to them here do not last.
    if (*FxManager::ResetFx) (*FxManager::ResetFx)(*this);

    Transform& transform = GetTransform();
    // Comes before the position and scale, which are then relative to the pool.
    transform.SetParent(&FxPool::Transform());
    transform.SetLocalPosition({});
    transform.SetLocalScale(_startScale);
    GetObject().SetLayer(LayerByName("Default"));
    for (std::size_t index = 0; index < _particleSystems.size(); ++index) {
        _particleSystems[index]->lifetime = _defaultParticleLifeTime[index];
    }
    SetInUse(false);
    Flip(false);
}

void PoolableFx::OnParticlesStopped() {
    // A looping effect stays out until it is released by hand. If the stop came from Reset during
    // a release, the effect is already off the manager's list and this does nothing.
    if (AutoRelease && !_particleSystems.empty() && !_particleSystems.front()->loop) Release();
}
