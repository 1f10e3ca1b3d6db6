/*
 * Turns data into particle settings and picks the material for a blend. The field list is shared:
 * a particle system inherits it next to the renderer's own fields, so a key added here can be set
 * on every such component.
 */
#include "platform/particles/particle_settings.h"

#include "platform/render/material.h"
#include "platform/sprites/sprite.h"

namespace Platform {

FloatRange FloatRange::FromData(const Data& data) {
    // A lone 2 becomes {2, 2}, which counts as constant and later costs no random draw; [1, 3]
    // gives values between 1 and 3.
    if (data.Is(Data::Kind::Number)) return Constant(data.AsFloat());
    const auto [min, max] = ValueFrom<std::array<float, 2>>(data);
    return {min, max};
}

const Asset<Material>& MaterialFor(ParticleBlend blend) {
    return blend == ParticleBlend::Additive ? Material::Additive() : Material::Unlit();
}

void ParticleSettings::Describe(Fields<ParticleSettings>& fields) {
    fields.Optional("duration", &ParticleSettings::duration);
    fields.Optional("delay", &ParticleSettings::delay);
    fields.Optional("loop", &ParticleSettings::loop);
    fields.Optional("playOnWake", &ParticleSettings::playOnWake);
    fields.Optional("space", &ParticleSettings::space);
    // Caps the living particles; what would go beyond it is dropped, not put off.
    fields.Optional("maxParticles", &ParticleSettings::maxParticles);
    // This and ratePerUnit feed the same running total, so a system may use both at once.
    fields.Optional("rate", &ParticleSettings::rate);
    fields.Optional("ratePerUnit", &ParticleSettings::ratePerUnit);
    fields.Optional("bursts", &ParticleSettings::bursts);
    fields.Optional("shape", &ParticleSettings::shape);
    fields.Optional("direction", &ParticleSettings::direction);
    fields.Optional("radius", &ParticleSettings::radius);
    fields.Optional("edge", &ParticleSettings::edge);
    // Measured from the axis to the side of the cone, so 25 opens it by 50 degrees in all.
    fields.Optional("angle", &ParticleSettings::angle);
    // Full side lengths, centred on the emitter.
    fields.Optional("box", &ParticleSettings::box);
    fields.Optional("lifetime", &ParticleSettings::lifetime);
    fields.Optional("speed", &ParticleSettings::speed);
    fields.Optional("size", &ParticleSettings::size);
    fields.Optional("rotation", &ParticleSettings::rotation);
    fields.Optional("spin", &ParticleSettings::spin);
    fields.Optional("color", &ParticleSettings::color);
    fields.Optional("color2", &ParticleSettings::color2);
    fields.Optional("gravity", &ParticleSettings::gravity);
    // Wears down a particle's own velocity exponentially; drift, orbit and radial are not slowed
    // by it.
    fields.Optional("drag", &ParticleSettings::drag);
    fields.Optional("drift", &ParticleSettings::drift);
    fields.Optional("orbit", &ParticleSettings::orbit);
    fields.Optional("radial", &ParticleSettings::radial);
    // The keys of both lists must be in ascending order of their share, because the lookup takes
    // the first one that lies beyond the particle's life.
    fields.Optional("sizeOverLife", &ParticleSettings::sizeOverLife);
    fields.Optional("colorOverLife", &ParticleSettings::colorOverLife);
    fields.Optional("sprite", &ParticleSettings::sprite);
    fields.Optional("blend", &ParticleSettings::blend);
    fields.Optional("facing", &ParticleSettings::facing);
    fields.Optional("stretch", &ParticleSettings::stretch);
}

}  // namespace Platform
