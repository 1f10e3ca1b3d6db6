#pragma once

#include <array>
#include <string_view>

/// Finds emoji in UTF-16 text.
namespace Quorvane::UI::EmojiHelper {

inline constexpr char32_t Zwj = 0x200D;
inline constexpr char32_t Vs16 = 0xFE0F;
inline constexpr char32_t KeyCap = 0x20E3;
inline constexpr std::array<char32_t, 5> SkinTones{0x1F3FB, 0x1F3FC, 0x1F3FD, 0x1F3FE, 0x1F3FF};

/// A regional indicator: half of a flag.
constexpr bool IsFlag(char32_t codePoint) { return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF; }

/// Whether an emoji starts at the index. Arrows and most other symbols count.
bool IsEmoji(std::u16string_view text, std::size_t index);

/// The whole cluster that starts at the index, with its skin tone, keycap, joined parts or second flag letter.
std::u16string_view GetFirstEmoji(std::u16string_view text, std::size_t index);

}  // namespace Quorvane::UI::EmojiHelper
