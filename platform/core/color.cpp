/*
 * Turns hex colour text into channels from 0 to 1, giving nothing for malformed input.
 */
#include "platform/core/color.h"

#include <array>
#include <charconv>

namespace Platform {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    std::array channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t index = 0; index * digits < text.size(); ++index) {
        const char* first = text.data() + index * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is not a hex digit, so "1G" ends early and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // "#F80" gives 15/15, 8/15 and 0, while alpha keeps its initial 1.
        channels[index] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Platform
