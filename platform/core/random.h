#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "platform/core/maths.h"

namespace Platform {

/// A small generator that gives the same numbers for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();

    /// Excludes `max`; `min` when the range is empty.
    int Range(int min, int max);

    /// Includes `max`.
    float Range(float min, float max);

    float Value() { return Range(0.0f, 1.0f); }
    Vector2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The game's shared generator, seeded at launch.
namespace Random {

RandomGenerator& Shared();

inline int Range(int min, int max) { return Shared().Range(min, max); }
inline float Range(float min, float max) { return Shared().Range(min, max); }
inline float Value() { return Shared().Value(); }
inline Vector2 InsideUnitCircle() { return Shared().InsideUnitCircle(); }

/// A generator of its own for a system whose draws should not disturb the others'.
inline RandomGenerator Fork() { return RandomGenerator(Shared().Next()); }

template <class Items>
auto& Pick(Items& items) {
    if (std::empty(items)) throw std::out_of_range("Cannot pick from an empty list");
    return items[Range(0, static_cast<int>(std::size(items)))];
}

template <class Items>
void Shuffle(Items& items) {
    for (int left = static_cast<int>(std::size(items)); left > 1; --left) {
        std::swap(items[left - 1], items[Range(0, left)]);
    }
}

}  // namespace Random
}  // namespace Platform
