/*
 * Reads a number in one pass from front to back: decorations, the plain number, then decorations
 * again. One Decorations object serves both ends, so a sign in front rules out another behind.
 * "(1,234)" sets the negative flag, leaves 1234 as plain digits, and gives -1234.
 */
#include "text/markup_number.h"

#include <charconv>
#include <limits>
#include <string>
#include <utility>

namespace Quorvane::UI {

namespace {

constexpr char16_t CurrencySign = u'\u00A4';

bool IsDigit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

/// What may stand around the digits; each thing at most once.
struct Decorations {
    /// False for a character that has no place here.
    bool Accept(char16_t unit, bool isBeforeDigits) {
        if (unit == u' ' || (unit >= u'\t' && unit <= u'\r')) return true;
        // The exchange returns the old flag, so a second currency sign is refused.
        if (unit == CurrencySign) return !std::exchange(hasCurrency, true);
        // Closing clears the flag, so a second parenthesis, or one that was never opened, is
        // refused.
        if (unit == u')') return !isBeforeDigits && std::exchange(isParenthesisOpen, false);
        const bool opens = unit == u'(' && isBeforeDigits;
        // An opening parenthesis uses up the sign, so "-(5)" is no number.
        if (hasSign || !(opens || unit == u'+' || unit == u'-')) return false;
        hasSign = true;
        isNegative = unit != u'+';
        isParenthesisOpen = opens;
        return true;
    }

    bool hasSign = false;
    bool isNegative = false;
    bool isParenthesisOpen = false;
    bool hasCurrency = false;
};

/// Takes digits, fraction and exponent off the front, and returns them without thousands separators.
std::string TakePlainNumber(std::u16string_view& text) {
    std::string plain;
    const auto take = [&](std::size_t count) {
        plain.append(text.begin(), text.begin() + count);
        text.remove_prefix(count);
    };
    const auto takeDigits = [&] {
        while (!text.empty() && IsDigit(text.front())) take(1);
    };

    takeDigits();
    // Separators count only after a digit and before the point, but their spacing is not checked:
    // "1,2,3" reads as 123.
    while (!plain.empty() && text.starts_with(u',')) {
        text.remove_prefix(1);
        takeDigits();
    }
    if (text.starts_with(u'.')) take(1);
    takeDigits();
    if (text.starts_with(u'e') || text.starts_with(u'E')) {
        const std::size_t marks = text.size() > 1 && (text[1] == u'+' || text[1] == u'-') ? 2 : 1;
        // An exponent mark without digits stays in the text, and the caller then refuses it, as in
        // "2em".
        if (marks < text.size() && IsDigit(text[marks])) take(marks);
        takeDigits();
    }
    return plain;
}

}  // namespace

std::optional<float> ParseMarkupNumber(std::u16string_view text) {
    Decorations decorations;
    while (!text.empty() && decorations.Accept(text.front(), true)) text.remove_prefix(1);
    const std::string plain = TakePlainNumber(text);
    while (!text.empty() && decorations.Accept(text.front(), false)) text.remove_prefix(1);
    if (!text.empty() || decorations.isParenthesisOpen) return std::nullopt;

    double value = 0.0;
    const char* end = plain.data() + plain.size();
    const std::from_chars_result result = std::from_chars(plain.data(), end, value);
    // The check comes before the cast: 1e39 fits a double but not a float. The upper bound is
    // enough, as the sign is applied afterwards.
    if (result.ec != std::errc() || result.ptr != end || value > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(decorations.isNegative ? -value : value);
}

}  // namespace Quorvane::UI
