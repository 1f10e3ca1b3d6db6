#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/render/graphics.h"

namespace Platform {
inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << '(' << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ')';
}
}  // namespace Platform

/// A pixel of that colour, but for the rounding of filters and blending.
MATCHER_P3(IsRgb, r, g, b, "") {
    constexpr int Tolerance = 3;
    return std::abs(arg.r - r) <= Tolerance && std::abs(arg.g - g) <= Tolerance && std::abs(arg.b - b) <= Tolerance;
}
