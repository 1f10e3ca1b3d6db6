#pragma once

#include "platform/fonts/font.h"
#include "text/quad_data.h"
#include "text/text_styles.h"

namespace Quorvane::UI {

class Text;

/// One character of a text: its glyph, its place, and the styles that it shares with the rest of its run.
/// The styles belong to `TextData`, or to the text until it is parsed again.
struct TextInfo {
    TextInfo() = default;

    /// In the text's own style and size.
    explicit TextInfo(const Text& text);

    /// A copy that shows another glyph, and no picture.
    TextInfo(const TextInfo& source, const Platform::Glyph& glyph);

    float Size() const { return ScaledSize.value_or(FontSize); }
    void SetSize(float size) { ScaledSize = size; }

    /// Zero for an empty glyph. Only the top right one knows about pictures.
    Platform::Vector3 TopLeftVert() const { return Corner(CharacterInfo.minX, CharacterInfo.maxY); }
    Platform::Vector3 TopRightVert() const;
    Platform::Vector3 BottomRightVert() const { return Corner(CharacterInfo.maxX, CharacterInfo.minY); }
    Platform::Vector3 BottomLeftVert() const { return Corner(CharacterInfo.minX, CharacterInfo.minY); }

    /// Where the character visibly ends: without the glyph's clear margin, and at the pen for an empty glyph.
    float RightEdge() const;

    /// How far the pen moves, in local units. At either end of a line half of the room around the glyph is left out.
    float Advance(float characterSpacing, int quality, bool isLast, bool beginningOfLine) const;

    Platform::Glyph CharacterInfo;
    UI::ColorData* ColorData = nullptr;
    const UI::GradientData* GradientData = nullptr;
    const UI::QuadData* QuadData = nullptr;
    Platform::Vector3 Position;       // the pen, on the baseline
    float FontSize = 0.0f;            // local units, before shrinking
    std::optional<float> ScaledSize;  // after shrinking; absent until the layout sets it
    const UI::ShadowData* ShadowData = nullptr;
    const UI::OutlineData* OutlineData = nullptr;
    float SizeFactor = 1.0f;  // of a size tag or preset, so that a relayout can follow a new text scale

private:
    Platform::Vector3 Corner(int x, int y) const;
};

}  // namespace Quorvane::UI
