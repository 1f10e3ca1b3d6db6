#pragma once

#include <optional>
#include <string_view>

namespace Platform {

/// A key by its place on the keyboard, named as on a US layout.
// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    UpArrow, DownArrow, LeftArrow, RightArrow,
};
// clang-format on

inline constexpr int KeyCount = static_cast<int>(Key::RightArrow) + 1;

/// "w", "7", "space", "leftShift", "upArrow".
std::optional<Key> KeyByName(std::string_view name);

}  // namespace Platform
