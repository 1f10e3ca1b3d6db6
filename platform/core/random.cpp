/*
 * Derives whole numbers, fractions and points in a circle from one 64-bit state, which Next
 * advances, so the order of draws decides the results.
 */
#include "platform/core/random.h"

#include "platform/core/global.h"

namespace Platform {
namespace {
Global<RandomGenerator> shared;
}

// SplitMix64
std::uint64_t RandomGenerator::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomGenerator::Range(int min, int max) {
    // Returns without a draw, so an empty range leaves the sequence untouched.
    if (max <= min) return min;
    // The widest span, 4294967295, does not fit an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomGenerator::Range(float min, float max) {
    constexpr std::uint64_t Steps = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() & Steps) / Steps);
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Pi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return std::sqrt(Value()) * Vector2{std::cos(angle), std::sin(angle)};
}

RandomGenerator& Random::Shared() { return *shared; }

}  // namespace Platform
