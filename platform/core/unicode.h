#pragma once

#include <string>
#include <string_view>

namespace Platform::Unicode {

inline constexpr char32_t Replacement = 0xFFFD;

constexpr bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(char32_t unit) { return IsHighSurrogate(unit) || IsLowSurrogate(unit); }

/// Takes the first code point off a text that is not empty. A byte that starts none yields `Replacement`.
char32_t TakeCodePoint(std::string_view& utf8);

/// The code point that starts at `index`; a surrogate that starts no pair stands for itself.
char32_t CodePointAt(std::u16string_view text, std::size_t index);

/// How many UTF-16 units the code point takes.
constexpr std::size_t Utf16Length(char32_t codePoint) { return codePoint > 0xFFFF ? 2 : 1; }

/// Replaces `result`, and reuses its buffer.
void ToUtf16(std::string_view utf8, std::u16string& result);
std::u16string ToUtf16(std::string_view utf8);

/// A lone surrogate becomes `Replacement`.
std::string ToUtf8(std::u16string_view text);

/// Letter by letter, in no particular language.
std::string ToUpper(std::string_view utf8);

bool IsWhiteSpace(char32_t codePoint);

/// Nonspacing, spacing-combining or enclosing.
bool IsCombiningMark(char32_t codePoint);

/// False for marks, format and control characters, surrogates and unassigned code points.
bool TakesCombiningMarks(char32_t codePoint);

}  // namespace Platform::Unicode
