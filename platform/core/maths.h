#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

/// Space is left-handed: x right, y up, z forward. Vectors start as zero; rotations and matrices as the identity.
namespace Platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180.0f;
inline constexpr float RadiansToDegrees = 180.0f / Pi;

namespace Axis {
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace Axis

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Equal but for rounding.
bool Approximately(float a, float b);

/// The same angle in 0..360 degrees.
float WrapDegrees(float degrees);

/// The shortest turn between two angles, in -180..180 degrees.
float DeltaDegrees(float from, float to);

template <class V>
float SquaredLength(const V& vector) {
    return glm::dot(vector, vector);
}

template <class V>
float Length(const V& vector) {
    return std::sqrt(SquaredLength(vector));
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class V>
V Normalized(const V& vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : V{};
}

template <class V>
V ClampLength(const V& vector, float maxLength) {
    const float length = Length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

constexpr Vector2 XY(const Vector3& vector) { return {vector.x, vector.y}; }
constexpr Vector3 WithZ(const Vector2& vector, float z) { return {vector.x, vector.y, z}; }

/// The vector laid flat on the ground plane.
constexpr Vector3 Flat(const Vector3& vector) { return {vector.x, 0.0f, vector.z}; }

/// A point on the stretch from `b` to `c` of the smooth curve through the four.
inline Vector3 CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

/// Degrees, applied about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);

/// Each angle in 0..360.
Vector3 ToEuler(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// The rotation whose z axis points along `forward`; the identity for a zero vector.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

/// Scales, then rotates, then translates.
Matrix4 ComposeMatrix(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

inline Vector3 TransformPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3]);
}

}  // namespace Platform
