/*
 * Turns the platform's vectors and volumes into Bullet's types, and builds a volume's collision
 * shape inside the object that owns it.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "platform/physics/volume.h"

namespace Platform {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline btTransform PlacementOf(const Volume& volume) {
    const Quaternion& rotation = volume.rotation;
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(volume.center));
}

/// Bullet's shape for a volume, held in place so that a query allocates nothing.
class BulletShape {
public:
    explicit BulletShape(const Volume& volume) {
        if (volume.kind == Volume::Kind::Box) {
            _shape = &_storage.emplace<btBoxShape>(ToBullet(volume.halfSize));
        } else {
            // Bullet measures a capsule's height between the centres of its caps: a radius of 0.5
            // and a half size of 0.5 give 1, or 2 from tip to tip.
            _shape = &_storage.emplace<btCapsuleShape>(volume.radius, 2.0f * volume.halfSize.y);
        }
    }
    // `_shape` points into this object's own storage, so a copy would point into the original.
    BulletShape(const BulletShape&) = delete;
    BulletShape& operator=(const BulletShape&) = delete;

    btConvexShape* Get() const { return _shape; }

private:
    std::variant<std::monostate, btBoxShape, btCapsuleShape> _storage;
    btConvexShape* _shape = nullptr;
};

}  // namespace Platform
