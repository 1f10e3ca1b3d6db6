#pragma once

#include <vector>

#include "platform/resources/fields.h"

namespace Quorvane::UI {

enum class GradientMode {
    Blend,
    Fixed,  // each key holds up to its own time
};

/// Colours and alphas keyed over 0..1, each list in order of time. A fresh one is opaque white.
struct ColorGradient {
    struct ColorKey {
        static void Describe(Platform::Fields<ColorKey>& fields);

        Platform::Color Color;
        float Time = 0.0f;
    };

    struct AlphaKey {
        static void Describe(Platform::Fields<AlphaKey>& fields);

        float Alpha = 1.0f;
        float Time = 0.0f;
    };

    static void Describe(Platform::Fields<ColorGradient>& fields);

    Platform::Color Evaluate(float time) const;

    GradientMode Mode = GradientMode::Blend;
    std::vector<ColorKey> ColorKeys{{Platform::Colors::White, 0.0f}, {Platform::Colors::White, 1.0f}};
    std::vector<AlphaKey> AlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

}  // namespace Quorvane::UI
