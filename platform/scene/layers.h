#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

inline constexpr int LayerCount = 32;

/// The number of the layer that the engine's settings name so; -1 when there is none.
int LayerByName(std::string_view name);

/// A set of object layers. In data it is a list of layer names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << (layer & (LayerCount - 1))}; }

    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer's number as a field: in data it is the layer's name.
struct NamedLayer {
    int number = 0;
};

}  // namespace Platform
