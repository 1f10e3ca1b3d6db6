/*
 * Shortens the name of the platform's anchor type and defines combinable axis flags.
 */
#pragma once

#include "platform/sprites/anchor.h"

namespace Quorvane {

using Anchor = Platform::Anchor;

/// Flags.
enum class Axes { Horizontal = 1, Vertical = 2 };

constexpr Axes operator|(Axes a, Axes b) { return static_cast<Axes>(static_cast<int>(a) | static_cast<int>(b)); }
// Adding a flag that is already set changes nothing: 3 | 2 is 3, so true, while 1 | 2 is 3, so
// false for 1.
constexpr bool HasAxis(Axes axes, Axes axis) { return (axes | axis) == axes; }

}  // namespace Quorvane
