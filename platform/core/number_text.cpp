/*
 * Formats numbers as text, with negative zero shown as plain zero.
 */
#include "platform/core/number_text.h"

#include <fmt/core.h>

#include <cmath>

namespace Platform {

std::string FixedText(double value, int places) {
    const double unit = std::pow(10.0, places);
    // Rounding comes first so that -0.004 at two places is already zero when the sign is checked.
    const double rounded = std::round(value * unit) / unit;
    return fmt::format("{:.{}f}", rounded == 0.0 ? 0.0 : rounded, places);  // never "-0"
}

std::string FloatText(float value) { return fmt::format("{:.7g}", value == 0.0f ? 0.0f : value); }

}  // namespace Platform
