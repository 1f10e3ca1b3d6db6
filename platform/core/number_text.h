#pragma once

#include <string>

namespace Platform {

/// With exactly that many decimal places; halves round away from zero.
std::string FixedText(double value, int places);

/// At most 7 significant digits, and no trailing zeros.
std::string FloatText(float value);

}  // namespace Platform
