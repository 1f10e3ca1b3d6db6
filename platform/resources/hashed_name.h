#pragma once

#include <cstdint>
#include <string_view>

#include "platform/resources/data.h"

namespace Platform {

/// A name that is turned into a number once, at compile time for a constant. `Kind` keeps different families apart.
template <class Kind>
class HashedName {
public:
    static HashedName FromData(const Data& data) { return HashedName(data.AsString()); }

    HashedName() = default;
    constexpr explicit HashedName(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;  // FNV-1a
    }

    bool operator==(const HashedName&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace Platform
