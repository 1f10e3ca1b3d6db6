/*
 * Finds the colour and the alpha of a gradient at a given time. Evaluate runs the same template
 * twice, over the colour keys and over the alpha keys, so the two lists may differ in length and
 * times, and then puts the alpha into the colour.
 */
#include "text/color_gradient.h"

namespace Quorvane::UI {

namespace {

template <class Key, class Value>
Value EvaluateKeys(const std::vector<Key>& keys, Value Key::* value, float time, GradientMode mode) {
    // An empty list gives the key type's default value, which for alpha is 1.
    if (keys.empty()) return Key{}.*value;
    const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.Time >= time; });
    if (next == keys.end()) return keys.back().*value;
    // Fixed takes the key ahead: with keys at 0.5 and 1, time 0.6 yields the second.
    if (next == keys.begin() || mode == GradientMode::Fixed) return (*next).*value;
    const Key& previous = *std::prev(next);
    return Platform::Lerp(previous.*value, (*next).*value, Platform::InverseLerp(previous.Time, next->Time, time));
}

}  // namespace

void ColorGradient::ColorKey::Describe(Platform::Fields<ColorKey>& fields) {
    fields.Required("Color", &ColorKey::Color);
    fields.Required("Time", &ColorKey::Time);
}

void ColorGradient::AlphaKey::Describe(Platform::Fields<AlphaKey>& fields) {
    fields.Required("Alpha", &AlphaKey::Alpha);
    fields.Required("Time", &AlphaKey::Time);
}

void ColorGradient::Describe(Platform::Fields<ColorGradient>& fields) {
    fields.Optional("Mode", &ColorGradient::Mode);
    fields.Optional("ColorKeys", &ColorGradient::ColorKeys);
    fields.Optional("AlphaKeys", &ColorGradient::AlphaKeys);
}

Platform::Color ColorGradient::Evaluate(float time) const {
    return EvaluateKeys(ColorKeys, &ColorKey::Color, time, Mode)
        .WithAlpha(EvaluateKeys(AlphaKeys, &AlphaKey::Alpha, time, Mode));
}

}  // namespace Quorvane::UI
