/*
 * Converts between UTF-8 and UTF-16 and sorts code points into classes, using utf8proc for the
 * character tables and the UTF-8 coding. The conversions go one code point at a time:
 * TakeCodePoint shortens a view of bytes from the front, while CodePointAt reads at an index that
 * its caller moves on. Malformed input does not stop them but comes out as Replacement.
 */
#include "platform/core/unicode.h"

#include <utf8proc.h>

namespace Platform::Unicode {

namespace {

constexpr char32_t FirstSupplementary = 0x10000;

utf8proc_category_t CategoryOf(char32_t codePoint) {
    return utf8proc_category(static_cast<utf8proc_int32_t>(codePoint));
}

}  // namespace

char32_t TakeCodePoint(std::string_view& utf8) {
    utf8proc_int32_t codePoint = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(utf8.data()),
                                                     static_cast<utf8proc_ssize_t>(utf8.size()), &codePoint);
    // A failed decode gives a negative length; dropping one byte regardless is what lets the loops
    // below come to an end.
    utf8.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(codePoint) : Replacement;
}

char32_t CodePointAt(std::u16string_view text, std::size_t index) {
    const char32_t unit = text[index];
    // The check for the end must come before the next unit is read.
    if (!IsHighSurrogate(unit) || index + 1 == text.size() || !IsLowSurrogate(text[index + 1])) return unit;
    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    return FirstSupplementary + ((unit - 0xD800) << 10) + (text[index + 1] - 0xDC00);
}

void ToUtf16(std::string_view utf8, std::u16string& result) {
    result.clear();
    while (!utf8.empty()) {
        const char32_t codePoint = TakeCodePoint(utf8);
        if (codePoint < FirstSupplementary) {
            result.push_back(static_cast<char16_t>(codePoint));
        } else {
            result.push_back(static_cast<char16_t>(0xD800 + ((codePoint - FirstSupplementary) >> 10)));
            // The low ten bits of 0x10000 are zero, so it need not be subtracted here: 0x1F600
            // gives DE00.
            result.push_back(static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
        }
    }
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string result;
    ToUtf16(utf8, result);
    return result;
}

std::string ToUtf8(std::u16string_view text) {
    std::string result;
    for (std::size_t index = 0; index < text.size();) {
        const char32_t codePoint = CodePointAt(text, index);
        // The code point tells how many units were read: two for a whole pair, one for a lone
        // surrogate.
        index += Utf16Length(codePoint);
        utf8proc_uint8_t bytes[4];
        const auto valid = static_cast<utf8proc_int32_t>(IsSurrogate(codePoint) ? Replacement : codePoint);
        result.append(bytes, bytes + utf8proc_encode_char(valid, bytes));
    }
    return result;
}

std::string ToUpper(std::string_view utf8) {
    std::string result;
    while (!utf8.empty()) {
        utf8proc_uint8_t bytes[4];
        // One code point becomes one, so capitals that need several letters are not spelled out;
        // the byte count may still change.
        const utf8proc_int32_t capital = utf8proc_toupper(static_cast<utf8proc_int32_t>(TakeCodePoint(utf8)));
        result.append(bytes, bytes + utf8proc_encode_char(capital, bytes));
    }
    return result;
}

bool IsWhiteSpace(char32_t codePoint) {
    constexpr char32_t NextLine = 0x85;
    // Unicode files these under control characters, so the categories below would miss them.
    if ((codePoint >= U'\t' && codePoint <= U'\r') || codePoint == NextLine) return true;
    const utf8proc_category_t category = CategoryOf(codePoint);
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

bool IsCombiningMark(char32_t codePoint) {
    const utf8proc_category_t category = CategoryOf(codePoint);
    return category == UTF8PROC_CATEGORY_MN || category == UTF8PROC_CATEGORY_MC || category == UTF8PROC_CATEGORY_ME;
}

bool TakesCombiningMarks(char32_t codePoint) {
    const utf8proc_category_t category = CategoryOf(codePoint);
    return !IsCombiningMark(codePoint) && category != UTF8PROC_CATEGORY_CF && category != UTF8PROC_CATEGORY_CC &&
           category != UTF8PROC_CATEGORY_CN && category != UTF8PROC_CATEGORY_CS;
}

}  // namespace Platform::Unicode
