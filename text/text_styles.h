#pragma once

#include <optional>
#include <string>

#include "text/color_gradient.h"

namespace Quorvane::UI {

/// A named colour of the colour tag, or the colour of one run of characters.
struct ColorData {
    static void Describe(Platform::Fields<ColorData>& fields);

    Platform::Color Color;
    std::string Name = "Color";
};

enum class GradientDirection { Horizontal, Vertical };

/// A gradient laid over characters by their position. It repeats, and may move with time.
struct GradientData {
    static void Describe(Platform::Fields<GradientData>& fields);

    std::string Name = "NewGradient";
    ColorGradient Gradient;
    GradientDirection Direction = GradientDirection::Horizontal;
    bool SmoothGradient = true;   // a vertical gradient colours a glyph's top and bottom edge apart
    float GradientSpread = 0.1f;  // gradient lengths for each character size
    float ScrollSpeed = 0.0f;     // a constant offset, in gradient lengths
    bool Animated = false;
    float AnimationSpeed = 1.0f;  // gradient lengths a second
};

struct ShadowData {
    static void Describe(Platform::Fields<ShadowData>& fields);

    Platform::Color Color = Platform::Colors::Black;
    Platform::Vector2 Offset{0.04f, -0.04f};  // local units
};

struct OutlineData {
    static void Describe(Platform::Fields<OutlineData>& fields);

    Platform::Color Color = Platform::Colors::Black;
    float Offset = 0.025f;                          // local units from the glyphs to each copy
    Platform::Vector3 Position{0.0f, 0.0f, 0.02f};  // shifts every copy
};

/// The box of a text's emoji, in character sizes.
struct EmojisData {
    static void Describe(Platform::Fields<EmojisData>& fields);

    Platform::Vector2 Size{1.0f};
    Platform::Vector3 Offset;
};

/// A named style of the preset tag.
struct TextPreset {
    static void Describe(Platform::Fields<TextPreset>& fields);

    std::string Name = "Text preset";
    float Scale = 1.0f;
    bool IsGradient = false;
    std::optional<UI::GradientData> GradientData;
    Platform::Color Color = Platform::Colors::Clear;  // its alpha gives way to the text's
    bool IsShadow = false;
    std::optional<ShadowData> Shadow;
    bool IsOutline = false;
    std::optional<OutlineData> Outline;
};

}  // namespace Quorvane::UI
