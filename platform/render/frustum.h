#pragma once

#include <glm/matrix.hpp>

#include <array>

#include "platform/core/geometry.h"

namespace Platform {

/// The part of space that a matrix maps into clip space.
class Frustum {
public:
    explicit Frustum(const Matrix4& toClipSpace) {
        const Matrix4 rows = glm::transpose(toClipSpace);
        for (int axis = 0; axis < 3; ++axis) {
            _planes[axis * 2] = rows[3] + rows[axis];
            _planes[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    /// False too for a box that is not made of numbers.
    bool Touches(const Bounds& bounds) const {
        const Vector3 extents = bounds.Extents();
        return std::ranges::all_of(_planes, [&](const Vector4& plane) {
            const Vector3 inwards(plane);
            return glm::dot(inwards, bounds.center) + plane.w + glm::dot(glm::abs(inwards), extents) >= 0.0f;
        });
    }

private:
    std::array<Vector4, 6> _planes;
};

}  // namespace Platform
