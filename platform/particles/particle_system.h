#pragma once

#include "platform/particles/particle_settings.h"
#include "platform/particles/transient_renderer.h"

namespace Platform {

enum class ParticleStop { StopEmittingAndClear, StopEmitting };

/// Hears when the particle system on its object, and every one below it, has run out. Clearing reports nothing.
class IParticleStopListener {
public:
    virtual void OnParticlesStopped() = 0;

protected:
    ~IParticleStopListener() = default;
};

/// Emits, moves and draws sprites. An effect is a tree of systems, which are played and stopped together.
/// The settings may be changed at any time, and hold for the particles emitted from then on.
class ParticleSystem final : public TransientRenderer, public ParticleSettings {
public:
    static void Describe(Fields<ParticleSystem>& fields) {
        fields.Inherit<Renderer>();
        fields.Inherit<ParticleSettings>();
    }

    /// With the systems below it. One that is emitting already carries on; one that is switched off stays silent.
    void Play();
    /// With the systems below it.
    void Stop(ParticleStop behaviour = ParticleStop::StopEmitting);

    bool IsEmitting() const { return _isEmitting; }
    /// Emitting, or with particles left.
    bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Bounds WorldBounds() const override;
    bool IsParticleRenderer() const override { return true; }
    void Draw(DrawList& list) const override;

private:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Advance(float deltaTime) override;

    void PlayAlone();
    void StopAlone(ParticleStop behaviour);
    void MoveParticles(float deltaTime);
    void EmitDue(float deltaTime);
    void Emit(int count, const Vector3& travelled);
    void ReportIfAllStopped();

    bool IsLocal() const { return space == ParticleSpace::Local; }
    float Scale() const { return Length(Vector3(GetTransform().LocalToWorld()[0])); }
    /// What drift, orbit and pull add to a particle's own velocity; `axis` is the emitter in the particles' space.
    Vector3 Current(const Vector3& position, const Vector3& axis, float scale) const;

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _owesReport = false;
    float _time = 0.0f;  // into the cycle; negative during the delay
    float _dueParticles = 0.0f;
    std::optional<Vector3> _lastPosition;
};

}  // namespace Platform
