/*
 * Lets tests compare vectors by distance and read their components in a failure message.
 */
#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "platform/core/maths.h"

namespace glm {
// GoogleTest finds this by argument-dependent lookup, so it has to stand in the vector's own
// namespace.
template <length_t Size>
void PrintTo(const vec<Size, float>& vector, std::ostream* out) {
    for (length_t index = 0; index < Size; ++index) *out << (index == 0 ? "(" : ", ") << vector[index];
    *out << ')';
}
}  // namespace glm

MATCHER_P2(IsNear, expected, tolerance, "") { return Platform::Length(arg - expected) <= tolerance; }

template <class Vector>
auto IsNear(const Vector& expected) {
    return IsNear(expected, 1e-3f);
}
