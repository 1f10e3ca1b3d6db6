/*
 * Converts a resolution to and from text of the form `1920x1080`; what `ToString` writes, `Parse`
 * reads back.
 */
#include "ui/core/screen_resolution.h"

#include <charconv>
#include <stdexcept>

namespace Quorvane {
namespace {

bool ReadWhole(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` stops quietly at the first foreign character, so `1080p` would pass as 1080
    // without the end check. A number too large for an int sets the error.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

ScreenResolution ScreenResolution::Parse(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("A resolution cannot be empty");
    // Splits at the first `x`; in `1x2x3` the rest, `2x3`, is then refused as a height.
    const std::size_t cross = text.find('x');
    ScreenResolution parsed;
    if (cross == std::string_view::npos || !ReadWhole(text.substr(0, cross), parsed._width) ||
        !ReadWhole(text.substr(cross + 1), parsed._height)) {
        throw std::runtime_error('"' + std::string(text) + "\" is no resolution");
    }
    return parsed;
}

std::string ScreenResolution::ToString() const { return std::to_string(_width) + 'x' + std::to_string(_height); }

}  // namespace Quorvane
