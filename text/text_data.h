#pragma once

#include "platform/fonts/font.h"
#include "platform/render/material.h"
#include "text/quad_data.h"
#include "text/text_styles.h"

namespace Quorvane::UI {

/// A material with which a font may be drawn.
struct MaterialData {
    static void Describe(Platform::Fields<MaterialData>& fields);

    Platform::Asset<Platform::Font> Font;
    Platform::Asset<Platform::Material> Material;
};

/// The vocabulary that all texts share: their fonts, and everything that markup can name.
struct TextData {
    static void Describe(Platform::Fields<TextData>& fields);

    /// The asset "Text/TextData", or an empty one when there is none. Texts point into its lists.
    static TextData& Instance();

    std::vector<Platform::Asset<Platform::Font>> Fonts;
    std::vector<MaterialData> Materials;
    std::vector<ColorData> Colors;
    std::vector<GradientData> Gradients;
    std::vector<QuadData> Quads;
    std::vector<TextPreset> Presets;
};

}  // namespace Quorvane::UI
