#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/maths.h"
#include "platform/sprites/resolution.h"

namespace Quorvane {

/// A width and a height in pixels. Fractions are cut off.
class ScreenResolution {
public:
    ScreenResolution() = default;
    ScreenResolution(int width, int height) : _width(width), _height(height) {}
    ScreenResolution(float width, float height) : _width(static_cast<int>(width)), _height(static_cast<int>(height)) {}
    ScreenResolution(const Platform::Resolution& resolution) : ScreenResolution(resolution.width, resolution.height) {}

    template <class Number>
    ScreenResolution(const std::pair<Number, Number>& size) : ScreenResolution(size.first, size.second) {}

    /// From the x and y of any vector.
    template <class Vector>
        requires requires(Vector vector) { vector.x + vector.y; }
    ScreenResolution(const Vector& size) : ScreenResolution(size.x, size.y) {}

    /// Reads "1920x1080". Throws `std::invalid_argument` for an empty text and `std::runtime_error` for another form.
    static ScreenResolution Parse(std::string_view text);

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::pair<int, int> Deconstruct() const { return {_width, _height}; }

    operator Platform::Resolution() const { return {_width, _height}; }
    operator Platform::Vector2() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    bool operator==(const ScreenResolution&) const = default;
    bool Equals(const ScreenResolution& other) const { return *this == other; }
    int GetHashCode() const { return static_cast<int>(static_cast<unsigned>(_width) * 397u) ^ _height; }
    std::string ToString() const;

private:
    int _width = 0;
    int _height = 0;
};

}  // namespace Quorvane
