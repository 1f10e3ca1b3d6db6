#pragma once

#include <vector>

#include "platform/resources/fields.h"

namespace Platform {

/// A value that is drawn anew for each particle. In data: one number, or [min, max].
struct FloatRange {
    static FloatRange FromData(const Data& data);
    static constexpr FloatRange Constant(float value) { return {value, value}; }

    bool IsConstant() const { return min == max; }

    float min = 0.0f;
    float max = 0.0f;
};

/// A value at a share of a particle's life. Between keys it changes linearly.
template <class T>
struct LifeKey {
    static void Describe(Fields<LifeKey>& fields) {
        fields.Required("at", &LifeKey::at);
        fields.Required("value", &LifeKey::value);
    }

    float at = 0.0f;
    T value{};
};

struct Burst {
    static void Describe(Fields<Burst>& fields) {
        fields.Optional("time", &Burst::time);
        fields.Required("count", &Burst::count);
    }

    float time = 0.0f;
    int count = 0;
};

enum class ParticleSpace { World, Local };
enum class ParticleFacing { Camera, Velocity, Ground };
enum class ParticleBlend { Alpha, Additive };
/// A circle lies across the direction of emission and sends its particles outwards.
enum class EmitterShape { Point, Sphere, Cone, Circle, Box };

class Material;
class Sprite;

const Asset<Material>& MaterialFor(ParticleBlend blend);

/// How a particle system emits, moves and draws. Times are seconds and angles degrees; lengths follow the object's
/// scale.
struct ParticleSettings {
    static void Describe(Fields<ParticleSettings>& fields);

    float duration = 1.0f;
    float delay = 0.0f;
    bool loop = false;
    bool playOnWake = false;  // each time the object is switched on
    ParticleSpace space = ParticleSpace::World;

    int maxParticles = 64;
    float rate = 0.0f;
    float ratePerUnit = 0.0f;  // of the way that the emitter travels
    std::vector<Burst> bursts;

    EmitterShape shape = EmitterShape::Point;
    Vector3 direction = Axis::Up;
    float radius = 0.0f;
    bool edge = false;
    float angle = 25.0f;
    Vector3 box{1.0f};

    FloatRange lifetime = FloatRange::Constant(1.0f);
    FloatRange speed;
    FloatRange size = FloatRange::Constant(1.0f);
    FloatRange rotation;
    FloatRange spin;
    Color color;
    std::optional<Color> color2;  // each particle takes a random mix of the two

    float gravity = 0.0f;
    float drag = 0.0f;
    Vector3 drift;
    float orbit = 0.0f;   // about the vertical through the emitter
    float radial = 0.0f;  // away from that axis
    std::vector<LifeKey<float>> sizeOverLife;
    std::vector<LifeKey<Color>> colorOverLife;

    Asset<Sprite> sprite;
    ParticleBlend blend = ParticleBlend::Alpha;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretch = 0.1f;  // seconds of travel that a particle facing its velocity is longer
};

}  // namespace Platform
