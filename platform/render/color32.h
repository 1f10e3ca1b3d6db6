#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/color.h"

namespace Platform {

class Data;

/// A colour of one byte a channel, as vertices and pixels hold it. White unless set.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// In data it is written as a `Color` is.
    static Color32 FromData(const Data& data);

    /// Clamps each channel and rounds it to the nearest byte, halves to even.
    static Color32 From(const Color& color) {
        return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    }

    static std::uint8_t ToByte(float channel) {
        return channel > 0.0f ? static_cast<std::uint8_t>(std::lrint(std::min(channel, 1.0f) * 255.0f)) : 0;
    }

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    constexpr Color32 WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// Red, green and blue multiplied by alpha.
    constexpr Color32 Premultiplied() const { return {Scale(r, a), Scale(g, a), Scale(b, a), a}; }

    constexpr Color32 operator*(Color32 other) const {
        return {Scale(r, other.r), Scale(g, other.g), Scale(b, other.b), Scale(a, other.a)};
    }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Scale(int channel, int factor) {
        return static_cast<std::uint8_t>((channel * factor + 127) / 255);
    }
};

}  // namespace Platform
