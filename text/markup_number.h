#pragma once

#include <optional>
#include <string_view>

namespace Quorvane::UI {

/// The number of a size tag, read leniently: white space, a sign before or after, parentheses for a negative one, the
/// currency sign, thousands separators and an exponent are all allowed. Absent unless it is a finite number.
std::optional<float> ParseMarkupNumber(std::u16string_view text);

}  // namespace Quorvane::UI
