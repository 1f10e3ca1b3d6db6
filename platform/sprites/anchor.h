#pragma once

#include "platform/core/maths.h"

namespace Platform {

/// One of the nine points of a rectangle.
enum class Anchor {
    LowerLeft,
    LowerCenter,
    LowerRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    UpperLeft,
    UpperCenter,
    UpperRight,
};

/// The point as shares of the width and height, from the lower left: 0, 0.5 or 1 each.
constexpr Vector2 PivotOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

}  // namespace Platform
