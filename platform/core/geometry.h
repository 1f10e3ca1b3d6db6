/*
 * Small value types for areas, boxes and rays. Bounds keeps a centre and full size, and goes
 * through its corners to grow.
 */
#pragma once

#include "platform/core/maths.h"

namespace Platform {

/// A rectangle from its lowest corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // The upper edges are outside, so rectangles side by side never share a point: from x 0 with
    // width 10, 0 is in and 10 is not.
    constexpr bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) { return {(min + max) * 0.5f, max - min}; }

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    // A point is a box without size. The present box always stays inside the result, so start from
    // the first point.
    void Enclose(const Vector3& point) { Enclose(Bounds{point, {}}); }
    void Enclose(const Bounds& other) {
        *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest axis-aligned box around this one once it is transformed.
    Bounds Transformed(const Matrix4& matrix) const {
        // Each matrix column is where one axis of the box goes; absolute values stop them
        // cancelling out. A quarter turn about z makes size (4, 2, 1) into (2, 4, 1).
        return {TransformPoint(matrix, center), glm::abs(Vector3(matrix[0]) * size.x) +
                                                    glm::abs(Vector3(matrix[1]) * size.y) +
                                                    glm::abs(Vector3(matrix[2]) * size.z)};
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

}  // namespace Platform
