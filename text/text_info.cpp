/*
 * Turns the metrics of one character into local units for layout and mesh: a picture answers from
 * its `QuadData`, a glyph from its pixel metrics scaled by the character's size.
 */
#include "text/text_info.h"

#include "text/text.h"

namespace Quorvane::UI {

TextInfo::TextInfo(const Text& text) : CharacterInfo{.style = text.GetFontStyle()}, FontSize(text.Scale()) {}

TextInfo::TextInfo(const TextInfo& source, const Platform::Glyph& glyph) : TextInfo(source) {
    CharacterInfo = glyph;
    QuadData = nullptr;
}

Platform::Vector3 TextInfo::Corner(int x, int y) const {
    if (CharacterInfo.size == 0) return {};
    return Position + Platform::Vector3(x, y, 0) * (Size() / static_cast<float>(CharacterInfo.size));
}

Platform::Vector3 TextInfo::TopRightVert() const {
    return QuadData ? Position + QuadData->TopRightVert() * Size() : Corner(CharacterInfo.maxX, CharacterInfo.maxY);
}

float TextInfo::RightEdge() const {
    if (QuadData) return TopRightVert().x;
    if (CharacterInfo.size == 0) return Position.x;
    // The box may be wider than the visible glyph, by the same margin on both sides: from 2 to 28
    // with a glyph width of 22, the margin is 2 and the edge 26.
    const int margin = (CharacterInfo.maxX - CharacterInfo.minX - CharacterInfo.glyphWidth) / 2;
    return Corner(CharacterInfo.maxX - margin, 0).x;
}

float TextInfo::Advance(float characterSpacing, int quality, bool isLast, bool beginningOfLine) const {
    if (QuadData) return QuadData->Width() * Size();
    if (CharacterInfo.size == 0 || quality <= 0) return 0.0f;

    // A glyph 20 wide with an advance of 26 is trimmed to 23. A character that both begins and
    // ends a line is treated as the last.
    const int trimmed = CharacterInfo.glyphWidth + (CharacterInfo.advance - CharacterInfo.glyphWidth) / 2;
    const float pixels = isLast            ? static_cast<float>(trimmed) + characterSpacing
                         : beginningOfLine ? static_cast<float>(trimmed)
                                           : static_cast<float>(CharacterInfo.advance) + characterSpacing;
    return pixels * Size() / static_cast<float>(quality);
}

}  // namespace Quorvane::UI
