/*
 * Tests volumes against each other: whether two touch, and where a moving volume or a ray first
 * meets one. A volume is a core (box, segment or point) grown by a radius, so a sphere needs only
 * the nearest point of the other core, while the remaining pairs go to Bullet's search. `Sweep`
 * and `Trace` first ask whether they start inside the target, and cast only when they do not.
 * Their directions must be unit vectors, since the hit distance is worked out as a fraction of
 * `distance`.
 */
#include "platform/physics/volume.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/bullet_private.h"

namespace Platform {
namespace {

bool IsSphere(const Volume& volume) { return volume.kind == Volume::Kind::Round && volume.halfSize.y == 0.0f; }

/// Sensors and swings are spheres and ask many times a step; their answer needs no search.
bool OverlapSphere(const Volume& sphere, const Volume& other) {
    // The conjugate undoes a rotation only while the quaternion has unit length.
    const Vector3 local = glm::conjugate(other.rotation) * (sphere.center - other.center);
    // Clamping gives the nearest point of the core. For a capsule x and z clamp to 0: with half
    // axis 1, a centre at (0.6, 2, 0) leaves a gap of (0.6, 1, 0), whose square 1.36 is beyond a
    // reach of 1.
    const Vector3 gap = local - glm::clamp(local, -other.halfSize, other.halfSize);
    const float reach = sphere.radius + other.radius;
    return glm::dot(gap, gap) <= reach * reach;
}

}  // namespace

Volume Volume::Box(Vector3 center, Quaternion rotation, Vector3 size) {
    // A negative half size would swap the bounds of the clamp in `OverlapSphere`, hence the
    // absolute value.
    return {.kind = Kind::Box, .center = center, .rotation = rotation, .halfSize = glm::abs(size) * 0.5f};
}

Volume Volume::Sphere(Vector3 center, float radius) { return {.center = center, .radius = radius}; }

Volume Volume::Capsule(Vector3 start, Vector3 end, float radius) {
    Volume capsule = Sphere((start + end) * 0.5f, radius);
    const float length = glm::distance(start, end);
    // With equal ends there is no direction to divide out, and the capsule stays a sphere.
    if (length > 0.0f) {
        capsule.rotation = Quaternion(Axis::Up, (end - start) / length);
        capsule.halfSize.y = length * 0.5f;
    }
    return capsule;
}

Vector3 Volume::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each local axis adds its extent along the world axes: a cube of half size 1 turned 45
    // degrees about y reaches 1.41 in x and z.
    return glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
}

bool Overlap(const Volume& first, const Volume& second) {
    if (IsSphere(first)) return OverlapSphere(first, second);
    if (IsSphere(second)) return OverlapSphere(second, first);

    const BulletShape firstShape(first), secondShape(second);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(firstShape.Get(), secondShape.Get(), &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = PlacementOf(first);
    input.m_transformB = PlacementOf(second);
    btPointCollector closest;
    detector.getClosestPoints(input, closest, nullptr);
    // The search finds nothing only for cores that coincide.
    return !closest.m_hasResult || closest.m_distance <= 0.0f;
}

std::optional<Contact> Sweep(const Volume& moving, Vector3 direction, float distance, const Volume& target) {
    if (Overlap(moving, target)) return Contact{.point = moving.center, .normal = -direction};

    const BulletShape movingShape(moving), targetShape(target);
    const btTransform from = PlacementOf(moving);
    const btTransform to(from.getBasis(), from.getOrigin() + ToBullet(direction * distance));
    btCollisionObject object;
    btCollisionWorld::ClosestConvexResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(movingShape.Get(), from, to, &object, targetShape.Get(), PlacementOf(target),
                                        hit, 0.0f);
    if (!hit.hasHit()) return std::nullopt;
    // A hit at fraction 0.25 of a distance of 8 lies 2 along the path.
    return Contact{hit.m_closestHitFraction * distance, FromBullet(hit.m_hitPointWorld),
                   FromBullet(hit.m_hitNormalWorld)};
}

std::optional<Contact> Trace(Vector3 origin, Vector3 direction, float distance, const Volume& target) {
    if (OverlapSphere(Volume::Sphere(origin, 0.0f), target)) return Contact{.point = origin, .normal = -direction};

    const BulletShape shape(target);
    const btTransform from(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(origin + direction * distance));
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, shape.Get(), PlacementOf(target), hit);
    if (!hit.hasHit()) return std::nullopt;
    return Contact{hit.m_closestHitFraction * distance, FromBullet(hit.m_hitPointWorld),
                   FromBullet(hit.m_hitNormalWorld)};
}

}  // namespace Platform
