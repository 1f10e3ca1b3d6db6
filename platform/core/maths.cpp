/*
 * Holds the angle and rotation maths behind the header's declarations. Angles come in and go out
 * as degrees and become radians only for glm and the trigonometry in between.
 */
#include "platform/core/maths.h"

#include <glm/gtc/quaternion.hpp>

#include <limits>

namespace Platform {

bool Approximately(float a, float b) {
    // The relative tolerance shrinks to nothing at zero, so without this floor the strict
    // comparison would find 0 unequal to 0.
    constexpr float Smallest = 8.0f * std::numeric_limits<float>::denorm_min();
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Smallest);
}

float WrapDegrees(float degrees) {
    // -90 becomes -90 - 360 * -1 = 270.
    const float wrapped = degrees - 360.0f * std::floor(degrees / 360.0f);
    // A tiny negative angle such as -1e-6 rounds to exactly 360 above, which must read as 0.
    return wrapped < 360.0f ? wrapped : 0.0f;
}

float DeltaDegrees(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float turn = WrapDegrees(to - from);
    return turn > 180.0f ? turn - 360.0f : turn;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    return glm::angleAxis(degrees * DegreesToRadians, Normalized(axis));
}

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = degrees * DegreesToRadians;
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // A length is never negative, so the pitch stays within a quarter turn of level and yaw and
    // roll take up the rest.
    const float cosPitch = std::hypot(axes[2].x, axes[2].z);
    Vector3 radians{std::atan2(-axes[2].y, cosPitch), 0.0f, 0.0f};
    if (cosPitch > 1e-3f) {
        radians.y = std::atan2(axes[2].x, axes[2].z);
        radians.z = std::atan2(axes[0].y, axes[1].y);
    } else {  // straight up or down, where yaw and roll are one and the same turn
        // Roll stays zero here, and the x axis gives the whole turn.
        radians.y = std::atan2(-axes[0].z, axes[0].x);
    }
    // Rounding must not turn a zero into 359.9999.
    const auto read = [](float angle) {
        return std::abs(angle) < 1e-6f ? 0.0f : WrapDegrees(angle * RadiansToDegrees);
    };
    return {read(radians.x), read(radians.y), read(radians.z)};
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) { return glm::slerp(from, to, Clamp01(t)); }

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3{}) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // When `up` is zero or parallel to `forward`, the world's up stands in, or its right if
    // `forward` is almost vertical.
    if (x == Vector3{}) x = std::abs(z.y) > 0.999f ? Axis::Right : Normalized(glm::cross(Axis::Up, z));
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the rotated axes, not the result, is what puts the scale before the rotation.
    return {Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f), Vector4(axes[2] * scale.z, 0.0f),
            Vector4(position, 1.0f)};
}

}  // namespace Platform
