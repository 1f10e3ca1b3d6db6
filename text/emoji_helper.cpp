/*
 * Decides whether an emoji starts at a position and how many UTF-16 units its cluster takes.
 * GetFirstEmoji does not call IsEmoji, so a caller who needs both answers has to ask for both. It
 * walks from element to element through EndOfElement, until no joiner, modifier or second flag
 * half carries the cluster on.
 */
#include "text/emoji_helper.h"

#include <algorithm>

#include "platform/core/unicode.h"

namespace Quorvane::UI::EmojiHelper {

namespace Unicode = Platform::Unicode;

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Both ends are inclusive.
constexpr Range EmojiRanges[] = {{0x2190, 0x21AA}, {0x2310, 0x2CBF},   {0x3297, 0x3299},
                                 {0xFE00, 0xFE0F}, {0x1D000, 0x1F77F}, {0x1F900, 0x1F9FF}};

/// Where the code point at the index ends, together with its combining marks.
std::size_t EndOfElement(std::u16string_view text, std::size_t index) {
    const char32_t base = Unicode::CodePointAt(text, index);
    index += Unicode::Utf16Length(base);
    // A base that takes no marks ends here, even if a mark follows.
    if (!Unicode::TakesCombiningMarks(base)) return index;
    while (index < text.size() && Unicode::IsCombiningMark(Unicode::CodePointAt(text, index))) {
        index += Unicode::Utf16Length(Unicode::CodePointAt(text, index));
    }
    return index;
}

}  // namespace

bool IsEmoji(std::u16string_view text, std::size_t index) {
    if (index >= text.size()) return false;
    const char32_t codePoint = Unicode::CodePointAt(text, index);
    if ((codePoint >= U'0' && codePoint <= U'9') || codePoint == U'*' || codePoint == U'#') {
        // Digits, * and # are ordinary text unless the emoji variation selector follows directly.
        return index + 1 < text.size() && text[index + 1] == Vs16;
    }
    return std::ranges::any_of(EmojiRanges,
                               [&](const Range& range) { return codePoint >= range.first && codePoint <= range.last; });
}

std::u16string_view GetFirstEmoji(std::u16string_view text, std::size_t index) {
    std::size_t end = index;
    bool stop = false;
    while (end < text.size()) {
        const char32_t base = Unicode::CodePointAt(text, end);
        const bool continues = base == Zwj || base == KeyCap;
        if (stop && !continues) break;
        end = EndOfElement(text, end);

        // At the end of the text, zero stands in for the next code point and matches none of the
        // cases below.
        const char32_t next = end < text.size() ? Unicode::CodePointAt(text, end) : U'\0';
        const bool isSkinTone = std::ranges::find(SkinTones, next) != SkinTones.end();
        // Only two regional indicators make a flag; one after another emoji starts the next cluster, or the flag
        // that it begins would be torn apart.
        if (isSkinTone || next == Zwj || next == Vs16 || (IsFlag(base) && IsFlag(next))) {
            end = EndOfElement(text, end);
            // After a modifier only a joiner or keycap may continue. A person, skin tone, joiner
            // and laptop take 2 + 2 + 1 + 2 = 7 units.
            stop = next != Zwj;
        } else if (continues) {
            stop = false;
        } else {
            break;
        }
    }
    // An index past the end gives an empty view, where substr alone would throw.
    return text.substr(std::min(index, text.size()), end - index);
}

}  // namespace Quorvane::UI::EmojiHelper
