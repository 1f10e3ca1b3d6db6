/*
 * Answers overlap, sweep and ray queries in two passes: a box around the whole path picks the
 * colliders near it, then an exact test against the collider's volume decides. The query functions
 * differ only in that box and that test, and share the loop that fills the buffer. The physics
 * components and the world's two stage callbacks are registered here as well.
 */
#include "platform/physics/physics.h"

#include "platform/engine/registry.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world_private.h"

namespace Platform {
namespace {

/// Keeps what `test` makes of each collider near the region, until the buffer is full.
template <class Result, class Test>
int Collect(const Bounds& region, LayerMask mask, std::span<Result> results, Test test) {
    std::size_t count = 0;
    PhysicsWorld::Instance->ForEachNear(region, mask, [&](Collider& collider) {
        // The walk over the colliders cannot be cut short, so a full buffer only spares the rest
        // their exact test. The hits kept are the first found, not the nearest.
        if (count == results.size()) return;
        if (const std::optional<Result> result = test(collider)) results[count++] = *result;
    });
    return static_cast<int>(count);
}

// The box spans both ends of the path. From x = 0 with reach 0.5 and travel 4, its centre is 2 and
// its size 5, so it runs from -0.5 to 4.5.
Bounds Along(const Vector3& start, const Vector3& reach, const Vector3& travel) {
    return {start + travel * 0.5f, reach * 2.0f + glm::abs(travel)};
}

std::optional<CastHit> HitOn(Collider& collider, const std::optional<Contact>& contact) {
    if (!contact) return std::nullopt;
    return CastHit{*contact, &collider};
}

}  // namespace

int Physics::Overlap(const Volume& volume, LayerMask mask, std::span<Ref<Collider>> found) {
    return Collect(Along(volume.center, volume.Reach(), {}), mask, found, [&](Collider& collider) {
        return Platform::Overlap(volume, collider.GetVolume()) ? std::optional(Ref(&collider)) : std::nullopt;
    });
}

int Physics::Cast(const Volume& volume, const Vector3& direction, float distance, LayerMask mask,
                  std::span<CastHit> hits) {
    // With a unit heading, `distance` is a length in the world whatever the length of `direction`.
    const Vector3 heading = Normalized(direction);
    return Collect(Along(volume.center, volume.Reach(), heading * distance), mask, hits, [&](Collider& collider) {
        return HitOn(collider, Sweep(volume, heading, distance, collider.GetVolume()));
    });
}

int Physics::Raycast(const Ray& ray, float distance, LayerMask mask, std::span<CastHit> hits) {
    const Vector3 heading = Normalized(ray.direction);
    // A ray has no reach, so this box can be flat; `Touch` counts mere contact and still finds
    // what it meets.
    return Collect(Along(ray.origin, {}, heading * distance), mask, hits, [&](Collider& collider) {
        return HitOn(collider, Trace(ray.origin, heading, distance, collider.GetVolume()));
    });
}

void RegisterPhysics(Registry& registry) {
    registry.AddComponents<BoxCollider2D, CircleCollider2D, BoxCollider, SphereCollider, CapsuleCollider, RigidBody>();
    registry.OnStage(Stage::Physics, [] { PhysicsWorld::Instance->Step(); });
    registry.OnStage(Stage::Interpolation, [] { PhysicsWorld::Instance->ShowBodies(); });
}

}  // namespace Platform
