#pragma once

#include <string>
#include <string_view>

namespace StringExtensions {

/// The MD5 digest of the text's bytes, as 32 lowercase hexadecimal digits.
std::string ToMD5(std::string_view text);

}  // namespace StringExtensions
