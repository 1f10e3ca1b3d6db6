/*
 * Changes parts of a transform by reading the current vector, replacing the named parts and
 * writing the whole back. For local position and scale the narrow setters call the wider ones,
 * down to the vector form that writes to the transform. World position is written directly.
 */
#include "foundation/engine_extensions/transform_extensions.h"

namespace Quorvane::TransformExtensions {

using Platform::Transform;
using Platform::Vector3;

Transform& SetLocalPosition(Transform& transform, const Vector3& position) {
    transform.SetLocalPosition(position);
    return transform;
}

Transform& SetLocalPosition(Transform& transform, float x, float y, float z) {
    return SetLocalPosition(transform, {x, y, z});
}

Transform& SetLocalPositionX(Transform& transform, float x) {
    // From (1, 2, 3) with x = 5, y is read here and z in the XY form, which writes (5, 2, 3).
    return SetLocalPositionXY(transform, x, transform.LocalPosition().y);
}

Transform& SetLocalPositionY(Transform& transform, float y) {
    return SetLocalPositionXY(transform, transform.LocalPosition().x, y);
}

Transform& SetLocalPositionXY(Transform& transform, float x, float y) {
    return SetLocalPosition(transform, x, y, transform.LocalPosition().z);
}

Transform& SetPositionX(Transform& transform, float x) { return SetPositionXY(transform, x, transform.Position().y); }

Transform& SetPositionXY(Transform& transform, float x, float y) {
    // Written in world space, so under a rotated parent a new x can change more than one local
    // coordinate.
    transform.SetPosition({x, y, transform.Position().z});
    return transform;
}

Transform& SetLocalScale(Transform& transform, const Vector3& scale) {
    transform.SetLocalScale(scale);
    return transform;
}

Transform& SetLocalScale(Transform& transform, float x, float y, float z) {
    return SetLocalScale(transform, {x, y, z});
}

Transform& SetLocalScaleXY(Transform& transform, float x, float y) {
    // Depth keeps its scale: (1, 1, 1) with 2 and 3 becomes (2, 3, 1).
    return SetLocalScale(transform, x, y, transform.LocalScale().z);
}

Transform& SetLocalRotation(Transform& transform, const Vector3& degrees) {
    transform.SetLocalEulerAngles(degrees);
    return transform;
}

Transform& SetLocalRotationY(Transform& transform, float degrees) {
    // Read once, so that x and z come from the same set of angles: (10, 20, 30) with 90 becomes
    // (10, 90, 30).
    const Vector3 angles = transform.LocalEulerAngles();
    return SetLocalRotation(transform, {angles.x, degrees, angles.z});
}

}  // namespace Quorvane::TransformExtensions
