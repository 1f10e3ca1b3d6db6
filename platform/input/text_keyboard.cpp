/*
 * Edits one line of UTF-8 text and tracks which keyboard is the open one. All keyboards share
 * `latest`: the constructor first hides the one found there, then records the new one, and
 * Current() stops reporting a keyboard once its status leaves Open. Typed text goes through
 * Append, which filters it and applies the limit, while Press ends the edit or takes a character
 * back.
 */
#include "platform/input/text_keyboard.h"

#include <utf8proc.h>

#include "platform/core/global.h"

namespace Platform {
namespace {

Global<Ref<TextKeyboard>> latest;

/// Calls `visit(codePoint, bytes)` for each character; bytes that are not UTF-8 are skipped.
void ForEachCharacter(std::string_view text, auto visit) {
    while (!text.empty()) {
        utf8proc_int32_t codePoint = 0;
        const auto length =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &codePoint);
        if (length > 0) visit(codePoint, text.substr(0, static_cast<std::size_t>(length)));
        // An invalid byte is stepped over by itself, so the loop ends on any input and resumes at
        // the next valid character.
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
}

int Utf16Units(utf8proc_int32_t codePoint) { return codePoint > 0xffff ? 2 : 1; }

/// Where the last thing that a reader sees as one character begins.
std::size_t LastClusterStart(std::string_view text) {
    std::size_t start = 0;
    utf8proc_int32_t previous = 0;
    utf8proc_int32_t state = 0;
    ForEachCharacter(text, [&](utf8proc_int32_t codePoint, std::string_view bytes) {
        // `state` is carried along so that longer sequences such as joined emoji stay whole. "e"
        // followed by U+0301 has no break between them, so backspace removes both.
        if (utf8proc_grapheme_break_stateful(previous, codePoint, &state)) {
            start = static_cast<std::size_t>(bytes.data() - text.data());
        }
        previous = codePoint;
    });
    return start;
}

}  // namespace

TextKeyboard::TextKeyboard(std::string text, KeyboardLayout layout) : _text(std::move(text)), _layout(layout) {
    if (const Ref<TextKeyboard> previous = Current()) previous->Hide();
    *latest = this;
}

Ref<TextKeyboard> TextKeyboard::Current() {
    return *latest && (*latest)->_status == Status::Open ? *latest : Ref<TextKeyboard>();
}

void TextKeyboard::Hide() {
    if (_status == Status::Open) _status = Status::Cancelled;
}

void TextKeyboard::Append(std::string_view typed) {
    int units = 0;
    ForEachCharacter(_text, [&](utf8proc_int32_t codePoint, std::string_view) { units += Utf16Units(codePoint); });
    ForEachCharacter(typed, [&](utf8proc_int32_t codePoint, std::string_view bytes) {
        if (utf8proc_category(codePoint) == UTF8PROC_CATEGORY_CC) return;
        if (_layout == KeyboardLayout::Numbers && (codePoint < '0' || codePoint > '9')) return;
        // A refused character still counts, so nothing after it slips in: with limit 3 and "ab",
        // an emoji makes 4 and a following "c" makes 5.
        units += Utf16Units(codePoint);
        if (_limit <= 0 || units <= _limit) _text += bytes;
    });
}

void TextKeyboard::Replace(std::string_view typed) {
    _text.clear();
    Append(typed);
}

void TextKeyboard::Press(Key key) {
    if (key == Key::Enter) _status = Status::Done;
    if (key == Key::Escape) _status = Status::Cancelled;
    if (key == Key::Backspace) _text.resize(LastClusterStart(_text));
}

}  // namespace Platform
