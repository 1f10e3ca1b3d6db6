/*
 * Computes the bounds of a particle system and adds one textured quad for each living particle.
 * Size and tint follow the share of life that has passed, and the quad lies in the camera's plane
 * or on the ground, turned by the particle's rotation or its motion. Particles are only read here;
 * those of a local system go through the object's matrix on the way.
 */
#include <glm/gtc/quaternion.hpp>

#include "platform/particles/particle_system.h"
#include "platform/render/draw_list.h"
#include "platform/sprites/sprite.h"

namespace Platform {
namespace {

// Expects keys in ascending order, and holds the first and last values beyond the ends. With 1 at
// 0.2 and 3 at 0.6, a life of 0.3 is a quarter of the way and gives 1.5. The chosen pair lies
// around life with the later key strictly beyond it, so two keys at the same share never cause a
// division by zero.
template <class T>
T ValueAt(const std::vector<LifeKey<T>>& keys, float life, const T& withoutKeys) {
    if (keys.empty()) return withoutKeys;
    const auto next = std::ranges::find_if(keys, [=](const LifeKey<T>& key) { return key.at > life; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const auto previous = std::prev(next);
    return LerpUnclamped(previous->value, next->value, InverseLerp(previous->at, next->at, life));
}

}  // namespace

Bounds ParticleSystem::WorldBounds() const {
    if (_particles.empty()) return {GetTransform().Position(), {}};

    float growth = 1.0f;
    // Values between keys are linear, so the largest one sits on a key.
    for (const LifeKey<float>& key : sizeOverLife) growth = std::max(growth, key.value);
    Vector3 min = _particles.front().position, max = min;
    for (const Particle& particle : _particles) {
        // The full size, not half of it, leaves room for turning: the corners of a square sprite
        // reach 0.71 of its size.
        min = glm::min(min, particle.position - particle.size * growth);
        max = glm::max(max, particle.position + particle.size * growth);
    }
    const Bounds bounds = Bounds::FromMinMax(min, max);
    return IsLocal() ? bounds.Transformed(GetTransform().LocalToWorld()) : bounds;
}

void ParticleSystem::Draw(DrawList& list) const {
    if (!sprite) return;
    list.SetTexture(sprite->GetTexture().get());

    const View& view = list.GetView();
    const Rect uv = sprite->UvRect();
    const float aspect = sprite->Size().y / sprite->Size().x;
    const Matrix4 toWorld = IsLocal() ? GetTransform().LocalToWorld() : Matrix4(1.0f);
    const Vector3 axis = IsLocal() ? Vector3() : GetTransform().Position();
    const float scale = Scale();
    const bool onGround = facing == ParticleFacing::Ground;
    const Vector3 planeRight = onGround ? Axis::Right : view.right;
    const Vector3 planeUp = onGround ? Axis::Forward : view.up;

    for (const Particle& particle : _particles) {
        // A particle without a lifetime counts as at its end, which avoids dividing by zero.
        const float life = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
        // World particles had the object's scale put into their size when emitted, so only local
        // ones get it here.
        const float half = 0.5f * particle.size * ValueAt(sizeOverLife, life, 1.0f) * (IsLocal() ? scale : 1.0f);
        const Color32 tint = Color32::From(particle.color * ValueAt(colorOverLife, life, Colors::White));
        const Vector3 center = TransformPoint(toWorld, particle.position);

        // 0 degrees points along the plane's up and 90 along its right, so rotation runs clockwise
        // as the camera sees it.
        Vector2 upwards(std::sin(particle.rotation * DegreesToRadians), std::cos(particle.rotation * DegreesToRadians));
        float halfLength = half * aspect;
        if (facing == ParticleFacing::Velocity) {
            // MoveParticles adds drift, orbit and radial straight to the position, so the stored
            // velocity alone would give the wrong heading.
            const Vector3 own = particle.velocity + Current(particle.position, axis, IsLocal() ? 1.0f : scale);
            const Vector3 motion(toWorld * Vector4(own, 0.0f));
            const Vector2 seen(glm::dot(motion, planeRight), glm::dot(motion, planeUp));
            // A particle at rest, or moving straight along the view, shows no direction and keeps
            // the one from its rotation.
            if (Normalized(seen) != Vector2()) upwards = Normalized(seen);
            // Size 1, stretch 0.1 and a visible speed of 10 give 0.5 + 0.5, a quad 2 long. The
            // sprite's aspect is not used in this mode.
            halfLength = half + 0.5f * stretch * Length(seen);
        }

        const Vector3 right = (planeRight * upwards.y - planeUp * upwards.x) * half;
        const Vector3 up = (planeRight * upwards.x + planeUp * upwards.y) * halfLength;
        list.AddQuad({center - right + up, tint, {uv.x, uv.Max().y}}, {center + right + up, tint, uv.Max()},
                     {center + right - up, tint, {uv.Max().x, uv.y}}, {center - right - up, tint, uv.Min()});
    }
}

}  // namespace Platform
