/*
 * Fits the parsed characters into the box, in the order fixed by `RebuildTextInfo`: find the
 * lines, wrap them if allowed, choose one shrink factor for the whole text, place each record,
 * then justify. Wrapping only swaps spaces for line feeds, so record k still belongs to character
 * k. Heights are computed from `FontSize` and a given factor and can be taken at any stage; widths
 * come from `Size()`, which is unshrunk until `RedefinePositionCharacters` has run.
 */
#include "text/text.h"

namespace Quorvane::UI {

using Platform::Vector2;
using Platform::Vector3;

namespace {

constexpr char16_t LineFeed = u'\n';

/// Wrapping and shrinking can chase each other for ever; after this many rounds the lines are wrapped as they are.
constexpr int MaxWrapRestarts = 12;

/// By how much a length must shrink to fit its room.
float FitFactor(float room, float length) { return length > room ? room / length : 1.0f; }

// A line feed at the very end closes its line and opens no further one.
bool EndsLine(std::u16string_view text, std::size_t index) {
    return text[index] == LineFeed || index + 1 == text.size();
}

/// -1, 0 or 1 on each axis: towards which side of the box the text is aligned.
Vector2 SideOf(TextAnchor anchor) {
    // A value outside the enum counts as centred.
    if (anchor < TextAnchor::UpperLeft || anchor > TextAnchor::LowerRight) return {};
    // Needs the anchors to stay in rows of three from the top down: `LowerLeft` is 6, which gives
    // 6 % 3 - 1 = -1 and 1 - 6 / 3 = -1.
    return Vector2(static_cast<int>(anchor) % 3 - 1, 1 - static_cast<int>(anchor) / 3);
}

}  // namespace

float Text::FontLineHeight() const { return static_cast<float>(_font->LineHeight()) / _font->NominalSize(); }
float Text::FontAscent() const { return static_cast<float>(_font->Ascent()) / _font->NominalSize(); }
// Counted downwards, so it is what the ascent leaves of the line height.
float Text::FontDescent() const { return FontLineHeight() - FontAscent(); }

void Text::RebuildTextInfo() {
    UpdateLines();
    if (_lineBreaking) LineBreaks();
    // The factor of the wrapping served only to choose the breaks; this one is worked out afresh
    // from the final lines.
    SetScaleText();
    RedefinePositionCharacters();
    ApplyOffsetDataToTextInfo();
}

void Text::UpdateLines() {
    _lines.clear();
    for (std::size_t first = 0, index = 0; index < _hyphenedText.size(); ++index) {
        if (!EndsLine(_hyphenedText, index)) continue;
        _lines.push_back({first, index + 1 - first});
        first = index + 1;
    }
}

/// One size for each line; valid until the next call.
std::span<const float> Text::GetMaxFontSizeInLines(std::u16string_view text) const {
    _lineSizes.clear();
    // Smaller type does not lower a line below the text's own scale, while one character of size
    // 1.5 in a text of scale 1 raises it to 1.5.
    float size = _scale;
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (!_info[index].QuadData && text[index] != u' ') size = std::max(size, _info[index].FontSize);
        if (EndsLine(text, index)) _lineSizes.push_back(std::exchange(size, _scale));
    }
    return _lineSizes;
}

/// The baseline of the line after `line`.
float Text::CalculateCharacterPosition(float baseline, std::span<const float> sizes, std::size_t line,
                                       float factor) const {
    const auto sizeOf = [&](std::size_t number) { return number < sizes.size() ? sizes[number] : _scale; };
    // With an ascent of 0.75, a descent of 0.25 and normal spacing, a line of size 1 followed by
    // one of size 2 moves the baseline down by 1.5 + 0.25 = 1.75.
    return baseline - FontAscent() * factor * sizeOf(line + 1) - FontDescent() * factor * sizeOf(line) -
           (_lineSpacing - 1.0f) * factor;
}

/// Where the box of a picture starts when it is centred on its line.
float Text::QuadBottom(const TextInfo& record, float baseline, float lineSize, float factor) const {
    // With the same ascent and descent, the centre of a line of size 1 lies 0.25 above its
    // baseline, so a picture 1 high starts at -0.25.
    const float lineCentre = baseline + (FontLineHeight() / 2.0f - FontDescent()) * factor * lineSize;
    return lineCentre - record.QuadData->Size.y * record.FontSize * factor / 2.0f;
}

float Text::MaxWidthLine() const {
    float widest = 0.0f;
    float width = 0.0f;
    for (std::size_t index = 0; index < _hyphenedText.size(); ++index) {
        if (_hyphenedText[index] == LineFeed) {
            widest = std::max(widest, std::exchange(width, 0.0f));
            continue;
        }
        const TextInfo& record = _info[index];
        const bool beginsLine = index == 0 || _hyphenedText[index - 1] == LineFeed;
        width +=
            record.Advance(_characterSpacing, record.CharacterInfo.size, index + 1 == _hyphenedText.size(), beginsLine);
    }
    // The last line need not end in a line feed, so it is compared here.
    return std::max(widest, width);
}

float Text::GetTextHeight(std::u16string_view text, float factor) const {
    if (!_font) return 0.0f;
    const std::span<const float> sizes = GetMaxFontSizeInLines(text);
    float top = 0.0f;
    float bottom = 0.0f;
    float quadBottom = std::numeric_limits<float>::max();
    float baseline = 0.0f;

    std::size_t line = 0;
    int glyphsOverQuads = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const TextInfo& record = _info[index];
        // Spaces count as glyphs. A tie goes to the pictures, and a blank line adds no height of
        // its own, though it still moves the baseline.
        if (text[index] != LineFeed) glyphsOverQuads += record.QuadData ? -1 : 1;
        if (const QuadData* quad = record.QuadData) {
            const float box = QuadBottom(record, baseline, sizes[line], factor);
            top = std::max(top, box + (quad->Size.y + quad->Offset.y) * record.FontSize * factor);
            quadBottom = std::min(quadBottom, box + quad->Offset.y * record.FontSize * factor);
        }
        if (!EndsLine(text, index)) continue;

        // A line that is mostly pictures is only as high as they are.
        if (std::exchange(glyphsOverQuads, 0) > 0) {
            top = std::max(top, baseline + FontAscent() * factor * sizes[line]);
            bottom = baseline - FontDescent() * factor * sizes[line];
        }
        baseline = CalculateCharacterPosition(baseline, sizes, line++, factor);
    }
    _maxTopPoint = top;
    _minBottomPoint = std::min(bottom, quadBottom);
    return _maxTopPoint - _minBottomPoint;
}

void Text::LineBreaks() {
    _factorSize = 1.0f;
    // Each factor returned starts the wrapping over; once shrinking is forbidden, `WrapLines`
    // returns none and the loop ends.
    for (int restarts = 0; const std::optional<float> factor = WrapLines(restarts < MaxWrapRestarts); ++restarts) {
        _factorSize = *factor;
    }

    for (std::size_t index = 0; index < _hyphenedText.size(); ++index) {
        // Where the strings differ, a space has become a line feed and its record still holds the
        // glyph of the space. If the font has no glyph for it, an empty one takes no width.
        if (_wrappedText[index] == _hyphenedText[index]) continue;
        const int size = GetFontSize(_info[index]);
        _font->RequestCharacter(LineFeed, size, Platform::FontStyle::Normal);
        const Platform::Glyph* glyph = _font->FindGlyph(LineFeed, size, Platform::FontStyle::Normal);
        _info[index] = TextInfo(_info[index], glyph ? *glyph : Platform::Glyph{});
    }
    _hyphenedText.swap(_wrappedText);
    UpdateLines();
}

/// Wraps a copy of the display string at the current factor, into `_wrappedText`. Returns another factor to start
/// again with when the lines grow too high.
std::optional<float> Text::WrapLines(bool mayShrink) {
    std::u16string& text = _wrappedText;
    text = _hyphenedText;
    std::optional<float> widestLine;
    float width = 0.0f;
    float height = 0.0f;
    std::size_t lineStart = 0;
    const auto endLineAt = [&](std::size_t index) {
        // Measures the whole copy, with the part not yet wrapped as it stands.
        height = GetTextHeight(text, _factorSize);
        widestLine = std::max(widestLine.value_or(width), width);
        width = 0.0f;
        lineStart = index + 1;
    };

    for (std::size_t index = 0; index < text.size(); ++index) {
        if (mayShrink && height > _boundary.y) {
            // The width was summed at the current factor, so the division undoes that. If 0.8 fits
            // the width but leaves the text twice as high as the box, the result is 0.8 * 0.5 =
            // 0.4.
            const float horizontal = FitFactor(_boundary.x, widestLine ? *widestLine / _factorSize : MaxWidthLine());
            const float factor = horizontal * FitFactor(_boundary.y, GetTextHeight(text, horizontal));
            // The same factor again would only repeat this round, so the breaks made so far stand.
            return Platform::Approximately(factor, _factorSize) ? std::nullopt : std::optional(factor);
        }

        if (text[index] == LineFeed) {
            endLineAt(index);
        } else {
            width += _info[index].Advance(_characterSpacing, _quality, false, false) * _factorSize;
        }
        if (width <= _boundary.x) continue;

        const std::size_t space = text.rfind(u' ', index);
        // The space must lie in the current line and not begin the text. A word wider than the box
        // finds none and stays whole, for `HorizontalScale` to shrink.
        if (space != text.npos && space >= std::max<std::size_t>(lineStart, 1)) {
            text[space] = LineFeed;
            endLineAt(space);
            // Counting resumes after the space: with characters 1 wide and a box of 4, "aa bbb"
            // overflows at index 4, breaks at 2 and goes on at 3.
            index = space;
        }
    }
    return std::nullopt;
}

void Text::SetScaleText() {
    HorizontalScale();
    VerticalScale();
}

void Text::HorizontalScale() { _factorSize = FitFactor(_boundary.x, MaxWidthLine()); }

void Text::VerticalScale() {
    // Comes second, because it measures at the factor that the width left: a block 4 by 3 in a box
    // 2 by 1 gets 0.5, is then 1.5 high, and ends at 0.333.
    if (!_lines.empty()) _factorSize *= FitFactor(_boundary.y, GetTextHeight(_hyphenedText, _factorSize));
}

void Text::RedefinePositionCharacters() {
    _lineBreaks.clear();
    // A view of `_lineSizes`, so nothing in the loop may measure the height, which would refill
    // it.
    const std::span<const float> sizes = GetMaxFontSizeInLines(_hyphenedText);
    Vector3 pen;
    std::size_t line = 0;
    for (std::size_t index = 0; index < _hyphenedText.size(); ++index) {
        TextInfo& record = _info[index];
        // Multiplies the size that the record has, so a second pass over the same records would
        // shrink them twice.
        record.SetSize(record.Size() * _factorSize);
        record.Position = pen;
        if (record.QuadData) record.Position.y = QuadBottom(record, pen.y, sizes[line], _factorSize);

        const bool isLineFeed = _hyphenedText[index] == LineFeed;
        if (EndsLine(_hyphenedText, index)) {
            // Steps back from the line feed to the character before it: "ab", a line feed and "cd"
            // give 1 and 4. Two line feeds that open the text both give 0, which is stored once.
            const std::size_t last = isLineFeed && index > 0 ? index - 1 : index;
            if (_lineBreaks.empty() || _lineBreaks.back() != last) _lineBreaks.push_back(last);
        }
        if (isLineFeed) {
            pen = {0.0f, CalculateCharacterPosition(pen.y, sizes, line++, _factorSize), 0.0f};
        } else {
            pen.x += record.Advance(_characterSpacing, GetFontSize(record), false, false);
        }
    }
}

/// Justifies the lines, and moves them so that the widest ends at x = 0.
void Text::ApplyOffsetDataToTextInfo() {
    if (_lineBreaks.empty()) return;
    float right = std::numeric_limits<float>::lowest();
    for (const std::size_t last : _lineBreaks) right = std::max(right, _info[last].RightEdge());

    // 0 for left, 0.5 for centre and 1 for right: a centred line that ends at 4 when the widest
    // ends at 6 moves by 1.
    const float shareOfSlack = (SideOf(_textAnchor).x + 1.0f) / 2.0f;
    std::size_t index = 0;
    for (const std::size_t last : _lineBreaks) {
        const float shift = (right - _info[last].RightEdge()) * shareOfSlack;
        // The index runs on from line to line, so a line feed moves with the line after it.
        for (; index <= last; ++index) _info[index].Position.x += shift;
    }
    for (TextInfo& record : _info) record.Position.x -= right;
}

Vector2 Text::TextSize() const { return {MaxWidthLine(), GetTextHeight(_hyphenedText, _factorSize)}; }

Vector3 Text::TextOffset() const {
    // Half of the free room, towards the anchor: a text 2 by 1 at the upper right of a box 4 by 2
    // is moved by 1 and 0.5.
    return Platform::WithZ(SideOf(_textAnchor) * (_boundary - TextSize()) / 2.0f, 0.0f);
}

Vector3 Text::GetTextEndPosition() const {
    Vector3 end = TextOffset() + Platform::WithZ(TextSize() / 2.0f, 0.0f);
    // From the top of the block this is half the way down to the first baseline, if that line has
    // the text's own scale. Adding the last character's height then gives a point half an ascent
    // above its baseline.
    if (_font) end.y -= _factorSize * _scale * FontAscent() / 2.0f;
    if (!_hyphenedText.empty()) {
        const TextInfo& last = _info[_hyphenedText.size() - 1];
        end += Vector3(last.RightEdge(), last.Position.y, last.Position.z);
    }
    return Finite(end);
}

}  // namespace Quorvane::UI
