/*
 * Does the arithmetic on whole points of health. Each operator returns a new Health, whose
 * constructor lifts negative results to zero, so overkill ends at exactly 0.
 */
#include "game/gameplay/combat/health.h"

#include <cmath>

#include "platform/core/log.h"

namespace Ravelmark::Gameplay {
namespace {

/// Kept within what an int holds.
int Floor(float points) {
    // Converting a float beyond the range of int is undefined, so it is clamped first.
    constexpr float Limit = 1e9f;
    return static_cast<int>(std::floor(std::clamp(points, -Limit, Limit)));
}

}  // namespace

Health Health::operator-(const Damage& damage) const { return {Floor(float(_value) - damage.Value), _max}; }

// From 10 points, an amount of 2.5 leaves 8, while Damage of 2.5 leaves 7.
Health Health::operator-(float amount) const { return {_value - Floor(amount), _max}; }

Health Health::operator+(float heal) const { return {std::min(_max, Floor(float(_value) + heal)), _max}; }

Health Health::operator+(const Health& extension) const {
    const int max = _max + extension._max;
    return {std::min(max, _value + extension._value), max};
}

// Value and maximum are rounded down separately: 5 of 7 times 1.5 gives 7 of 10.
Health Health::operator*(float factor) const {
    const int max = Floor(float(_max) * factor);
    return {std::min(max, Floor(float(_value) * factor)), max};
}

std::string Health::ToString() const { return fmt::format("[Health] Value = {}, Max = {}", _value, _max); }

}  // namespace Ravelmark::Gameplay
