#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Integer arithmetic for balances, levels and prices, which stops at the ends of the range instead of overflowing.
namespace Saturating {

template <class Wide>
constexpr int Narrow(Wide value) {
    return static_cast<int>(std::clamp<Wide>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int Add(int left, int right) { return Narrow(std::int64_t{left} + right); }
constexpr int Subtract(int left, int right) { return Narrow(std::int64_t{left} - right); }
constexpr int Multiply(int left, int right) { return Narrow(std::int64_t{left} * right); }

/// Drops the fraction. A result that is whole on paper stays whole, though the single-precision coefficients that it
/// was worked out from left it a hair short.
constexpr int Truncate(double value) {
    constexpr double RoundingAllowance = 1.0 + 2.0 * std::numeric_limits<float>::epsilon();
    return Narrow(value * RoundingAllowance);
}

}  // namespace Saturating
