#pragma once

#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/particles/particle_system.h"
#include "platform/particles/trail_renderer.h"

/// One instance of a particle effect, which goes back to its pool instead of being destroyed.
class PoolableFx final : public Platform::Component, public Platform::IParticleStopListener {
public:
    /// Raised with the new value whenever `InUse` is set.
    Platform::Event<bool> StateChanged;

    /// Collects the instance's particle systems and trails, notes how they are authored, and stops them.
    void Init();

    /// The root's first.
    const std::vector<Platform::Ref<Platform::ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

    /// False only while parked after a release.
    bool InUse() const { return _inUse; }
    void SetInUse(bool inUse);

    PoolableFx& Play();
    void Stop(Platform::ParticleStop behaviour = Platform::ParticleStop::StopEmitting);

    /// Whether the first system is emitting.
    bool IsPlaying() const;

    /// Turns the particles by half a turn and mirrors the systems' heights.
    PoolableFx& Flip() { return Flip(!_isFlipped); }
    PoolableFx& Flip(bool needFlip);

    PoolableFx& SetLayer(int layer);
    PoolableFx& AppendLifetime(float seconds);

    /// Of the longest-lived particles, in seconds.
    float GetLifeTime() const;

    void Release();

    /// Also switches `AutoRelease` off.
    Platform::RoutineHandle ReleaseAfter(float seconds);

    /// Stops emitting and leaves the parent; live particles finish where they are.
    void DetachFromObject();
    void ClearTrails();

    /// Back to how it was made, under the pool.
    void Reset();

    void OnParticlesStopped() override;

    std::string Name;
    bool AutoRelease = false;  // when its particles have run out

private:
    std::vector<Platform::Ref<Platform::TrailRenderer>> _trails;
    std::vector<Platform::Ref<Platform::ParticleSystem>> _particleSystems;
    std::vector<Platform::FloatRange> _defaultParticleLifeTime;  // by system
    Platform::Vector3 _startScale{1.0f};
    bool _isFlipped = false;
    bool _inUse = true;
};
