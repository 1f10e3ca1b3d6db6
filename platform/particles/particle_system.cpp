/*
 * Plays and stops trees of particle systems, emits and moves their particles, and tells listeners
 * when a tree has run out. Each step moves the existing particles before it emits, so a new one
 * stays where it starts until the next step. A system that neither emits nor holds particles
 * rests, then has itself and its ancestors check whether they can report. World particles take on
 * the object's rotation and scale when they are emitted, while local ones stay in the object's
 * space and get both when drawn.
 */
#include "platform/particles/particle_system.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/global.h"
#include "platform/core/random.h"

namespace Platform {
namespace {

/// Effects draw from a generator of their own, so that their looks can be tuned without changing a game.
struct ParticleRandom : RandomGenerator {
    ParticleRandom() : RandomGenerator(Random::Fork()) {}

    float In(const FloatRange& range) { return range.IsConstant() ? range.min : Lerp(range.min, range.max, Value()); }

    /// A unit vector that leans from +y by an angle whose cosine is at least that.
    Vector3 Around(float leastCosine) {
        // Evenly drawn heights give evenly spread directions on a sphere. From -1 they cover all
        // of it, from cos 25° = 0.91 just a cap. A height of 0.6 leaves 0.8 for the level part;
        // the max keeps rounding from putting a negative number under the root.
        const float height = Range(leastCosine, 1.0f);
        return Level() * std::sqrt(std::max(0.0f, 1.0f - height * height)) + Axis::Up * height;
    }

    Vector3 Level() {
        const float turn = Range(0.0f, 2.0f * Pi);
        return {std::cos(turn), 0.0f, std::sin(turn)};
    }
};

Global<ParticleRandom> chance;

/// Where a particle starts and heads, for an emitter that points along +y.
Ray PickStart(const ParticleSettings& settings) {
    // The root spreads particles evenly over the area: a draw of 0.25 gives half the radius,
    // within which a quarter of the disc lies.
    const auto discRadius = [&] { return settings.radius * (settings.edge ? 1.0f : std::sqrt(chance->Value())); };
    switch (settings.shape) {
        case EmitterShape::Point: break;
        case EmitterShape::Sphere: {
            const Vector3 outwards = chance->Around(-1.0f);
            // In a ball an eighth of the volume lies within half the radius, hence the cube root:
            // 0.125 gives 0.5.
            return {outwards * (settings.radius * (settings.edge ? 1.0f : std::cbrt(chance->Value()))), outwards};
        }
        case EmitterShape::Cone: {
            const Vector3 heading = chance->Around(std::cos(settings.angle * DegreesToRadians));
            // Particles start on the side to which they lean, so their paths fan out and do not
            // cross the axis. At angle 0 the heading has no level part to take a side from, so a
            // random one is drawn.
            const Vector3 side = settings.angle > 0.0f ? Normalized(Flat(heading)) : chance->Level();
            return {side * discRadius(), heading};
        }
        case EmitterShape::Circle: {
            const Vector3 outwards = chance->Level();
            return {outwards * discRadius(), outwards};
        }
        case EmitterShape::Box: {
            const Vector3 share{chance->Value(), chance->Value(), chance->Value()};
            return {(share - 0.5f) * settings.box, Axis::Up};
        }
    }
    return {{}, Axis::Up};
}

}  // namespace

void ParticleSystem::OnEnable() {
    if (playOnWake) Play();
}

// Affects this system alone, and drops the report that it may still owe.
void ParticleSystem::OnDisable() { StopAlone(ParticleStop::StopEmittingAndClear); }

void ParticleSystem::Play() {
    GetObject().ForEachComponentInChildren<ParticleSystem>([](ParticleSystem& system) { system.PlayAlone(); });
}

void ParticleSystem::Stop(ParticleStop behaviour) {
    GetObject().ForEachComponentInChildren<ParticleSystem>(
        [=](ParticleSystem& system) { system.StopAlone(behaviour); });
}

void ParticleSystem::PlayAlone() {
    // A system that has stopped emitting but still has particles does start again, and keeps them.
    if (_isEmitting || !IsActiveAndEnabled()) return;
    // A material that was set beforehand wins over the blend.
    if (SharedMaterials().empty()) SetSharedMaterial(MaterialFor(blend));
    _isEmitting = _owesReport = true;
    _time = -delay;
    _dueParticles = 0.0f;
    // Otherwise a move made since the last emission would count as travel and leave particles
    // along it.
    _lastPosition.reset();
    Awaken();
}

void ParticleSystem::StopAlone(ParticleStop behaviour) {
    _isEmitting = false;
    // The remaining particles live out their time, and Advance then rests the system and reports.
    if (behaviour == ParticleStop::StopEmitting) return;
    _particles.clear();
    _owesReport = false;
    Rest();
}

void ParticleSystem::Advance(float deltaTime) {
    if (!_particles.empty()) MoveParticles(deltaTime);
    if (_isEmitting) EmitDue(deltaTime);
    if (IsPlaying()) return;

    // Rest comes before the reports, because a listener may call Play, and resting afterwards
    // would undo its awakening.
    Rest();
    // A parent may have run out long before its children, so whichever system finishes last has to
    // prompt those above it.
    for (Ref<Transform> node = &GetTransform(); node; node = node->Parent()) {
        if (const auto system = node->GetObject().GetComponent<ParticleSystem>()) system->ReportIfAllStopped();
    }
}

void ParticleSystem::ReportIfAllStopped() {
    if (!_owesReport) return;
    bool anyPlaying = false;
    GetObject().ForEachComponentInChildren<ParticleSystem>(
        [&](ParticleSystem& each) { anyPlaying |= each.IsPlaying(); });
    if (anyPlaying) return;

    // Cleared before the listeners run, so that a Play from one of them can owe a new report.
    _owesReport = false;
    GetObject().ForEachComponent<IParticleStopListener>(
        [](IParticleStopListener& listener) { Log::Guarded([&] { listener.OnParticlesStopped(); }); });
}

Vector3 ParticleSystem::Current(const Vector3& position, const Vector3& axis, float scale) const {
    const Vector3 arm = Flat(position - axis);
    // The middle term is the tangent of the turn in MoveParticles. It needs no scale, since the
    // arm's length already carries it.
    Vector3 current = drift * scale + Vector3(arm.z, 0.0f, -arm.x) * (orbit * DegreesToRadians);
    if (radial != 0.0f) current += Normalized(arm) * (radial * scale);
    return current;
}

void ParticleSystem::MoveParticles(float deltaTime) {
    const float scale = IsLocal() ? 1.0f : Scale();
    const Vector3 axis = IsLocal() ? Vector3() : GetTransform().Position();
    // Exponential decay does not depend on the frame rate: two steps of 0.1 s keep as much as one
    // of 0.2 s.
    const float kept = std::exp(-drag * deltaTime);
    const float fall = gravity * scale * deltaTime;
    const Vector3 drifted = drift * (scale * deltaTime);
    const bool swirls = orbit != 0.0f || radial != 0.0f;
    // An orbit is a true turn: steps along its tangent would spiral outwards.
    const float cosine = std::cos(orbit * DegreesToRadians * deltaTime);
    const float sine = std::sin(orbit * DegreesToRadians * deltaTime);

    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.rotation += particle.spin * deltaTime;
        particle.velocity *= kept;
        particle.velocity.y -= fall;
        particle.position += particle.velocity * deltaTime + drifted;
        if (swirls) {
            const Vector3 arm = Flat(particle.position - axis);
            const float reach = Length(arm);
            // With a reach of 2, radial -1, scale 1 and a step of 0.1 s the arm shrinks to 0.95 of
            // itself. The limit at 0 stops a strong pull on the axis instead of throwing the
            // particle across it, and a reach of 0 avoids the division.
            const float growth = reach > 0.0f ? std::max(0.0f, 1.0f + radial * scale * deltaTime / reach) : 0.0f;
            particle.position +=
                Vector3(arm.x * cosine + arm.z * sine, 0.0f, arm.z * cosine - arm.x * sine) * growth - arm;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float deltaTime) {
    const Vector3 position = GetTransform().Position();
    const Vector3 travelled = position - _lastPosition.value_or(position);
    _lastPosition = position;

    const float before = _time;
    _time += deltaTime;
    // The part of this step that lies between the end of the delay and the end of the cycle. From
    // -0.02 to 0.03 that is 0.03 s; from 0.98 to 1.03 with a duration of 1 and no loop it is 0.02
    // s.
    const float active = (loop ? _time : std::min(_time, duration)) - std::max(before, 0.0f);
    // The last position is already updated, so travel during the delay leaves no particles later.
    if (_time <= 0.0f) return;

    _dueParticles += rate * std::max(active, 0.0f) + ratePerUnit * Length(travelled);
    // The fraction is carried over: a rate of 10 adds 0.16 in each step of 0.016 s, so the seventh
    // step emits one particle and keeps 0.12.
    const int steady = static_cast<int>(_dueParticles);
    _dueParticles -= static_cast<float>(steady);
    Emit(steady, travelled);

    const auto emitBursts = [&](float from, float to) {
        for (const Burst& burst : bursts) {
            // The start is included and the end is not, so a burst on the border between two steps
            // fires once.
            if (burst.time >= from && burst.time < to) Emit(burst.count, {});
        }
    };
    emitBursts(before, _time);
    if (_time < duration) return;

    _isEmitting = loop;
    // A time of 1.03 in a cycle of 1 becomes 0.03, and bursts in that first piece of the new cycle
    // fire now. A looping system without a duration has nothing to wrap by, and its clock runs on.
    if (loop && duration > 0.0f) {
        _time = std::fmod(_time, duration);
        emitBursts(0.0f, _time);
    }
}

void ParticleSystem::Emit(int count, const Vector3& travelled) {
    // With 60 of 64 alive, a burst of 10 emits 4. The room is negative if the maximum was lowered
    // below the living count, and then nothing is emitted.
    count = std::min(count, maxParticles - ParticleCount());
    if (count <= 0) return;
    _particles.reserve(maxParticles);

    const Transform& transform = GetTransform();
    const Quaternion aim(Axis::Up, Normalized(direction));
    const Quaternion turn = IsLocal() ? aim : transform.Rotation() * aim;
    const float scale = IsLocal() ? 1.0f : Scale();
    // With four particles and 1 unit travelled, they start 0, 0.25, 0.5 and 0.75 back from the
    // present position. Bursts pass no travel and start together.
    for (int index = 0; index < count; ++index) {
        // Spread along the way that the emitter came, or a fast one would leave clumps.
        const Vector3 origin = IsLocal() ? Vector3() : transform.Position() - travelled * (float(index) / float(count));
        const Ray start = PickStart(*this);
        _particles.push_back({.position = origin + turn * start.origin * scale,
                              .velocity = turn * start.direction * (chance->In(speed) * scale),
                              .color = color2 ? Lerp(color, *color2, chance->Value()) : color,
                              .age = 0.0f,
                              .lifetime = chance->In(lifetime),
                              .size = chance->In(size) * scale,
                              .rotation = chance->In(rotation),
                              .spin = chance->In(spin)});
    }
}

}  // namespace Platform
