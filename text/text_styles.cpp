/*
 * Pairs names with the members of the text style structs, so that code using `Platform::Fields`
 * can reach them. Every field is registered as optional, and the defaults stand in the structs
 * themselves. A field added to a struct has to be added here as well to be described.
 */
#include "text/text_styles.h"

namespace Quorvane::UI {

void ColorData::Describe(Platform::Fields<ColorData>& fields) {
    fields.Optional("Color", &ColorData::Color);
    fields.Optional("Name", &ColorData::Name);
}

void GradientData::Describe(Platform::Fields<GradientData>& fields) {
    fields.Optional("Name", &GradientData::Name);
    fields.Optional("Gradient", &GradientData::Gradient);
    fields.Optional("Direction", &GradientData::Direction);
    fields.Optional("SmoothGradient", &GradientData::SmoothGradient);
    fields.Optional("GradientSpread", &GradientData::GradientSpread);
    fields.Optional("ScrollSpeed", &GradientData::ScrollSpeed);
    fields.Optional("Animated", &GradientData::Animated);
    fields.Optional("AnimationSpeed", &GradientData::AnimationSpeed);
}

void ShadowData::Describe(Platform::Fields<ShadowData>& fields) {
    fields.Optional("Color", &ShadowData::Color);
    fields.Optional("Offset", &ShadowData::Offset);
}

void OutlineData::Describe(Platform::Fields<OutlineData>& fields) {
    fields.Optional("Color", &OutlineData::Color);
    // A single distance, unlike the shadow's `Offset`, which has two components.
    fields.Optional("Offset", &OutlineData::Offset);
    fields.Optional("Position", &OutlineData::Position);
}

void EmojisData::Describe(Platform::Fields<EmojisData>& fields) {
    fields.Optional("Size", &EmojisData::Size);
    fields.Optional("Offset", &EmojisData::Offset);
}

void TextPreset::Describe(Platform::Fields<TextPreset>& fields) {
    fields.Optional("Name", &TextPreset::Name);
    fields.Optional("Scale", &TextPreset::Scale);
    fields.Optional("IsGradient", &TextPreset::IsGradient);
    // Has an effect only with `IsGradient` set. If that is set and this is empty, `ApplyPreset`
    // gives the record a null gradient.
    fields.Optional("GradientData", &TextPreset::GradientData);
    // `ApplyPreset` reads this only when `IsGradient` is false.
    fields.Optional("Color", &TextPreset::Color);
    fields.Optional("IsShadow", &TextPreset::IsShadow);
    fields.Optional("Shadow", &TextPreset::Shadow);
    fields.Optional("IsOutline", &TextPreset::IsOutline);
    fields.Optional("Outline", &TextPreset::Outline);
}

}  // namespace Quorvane::UI
