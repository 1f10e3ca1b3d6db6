/*
 * Finds a key by its exact, case-sensitive name in a table whose order must match the Key enum,
 * since the position found becomes the key.
 */
#include "platform/input/key.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

// clang-format off
constexpr std::array<std::string_view, KeyCount> Names{
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "tab", "backspace", "leftShift", "rightShift", "leftCtrl", "rightCtrl",
    "leftAlt", "rightAlt", "upArrow", "downArrow", "leftArrow", "rightArrow",
};
// clang-format on

}  // namespace

std::optional<Key> KeyByName(std::string_view name) {
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) return std::nullopt;
    // "7" stands behind 26 letters and seven digits, at 33, which is Key::Digit7.
    return static_cast<Key>(found - Names.begin());
}

}  // namespace Platform
