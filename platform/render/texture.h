#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/color32.h"
#include "platform/resources/fields.h"

namespace Platform {

struct GpuTexture;

/// A picture to draw with. Texture coordinates start at its bottom left, and so do its rows.
class Texture {
public:
    enum class Format {
        Rgba,
        Coverage,  // white, with one byte of alpha a pixel
    };
    enum class Mipmaps { Off, On };

    /// "<path>.png", which is decoded when it is first needed on screen.
    static Asset<Texture> Load(std::string_view path);

    /// Transparent until its pixels are set.
    Texture(int width, int height, Format format = Format::Rgba, Mipmaps mipmaps = Mipmaps::Off);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vector2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// All pixels of an `Rgba` texture, with straight alpha.
    void SetPixels(std::span<const Color32> pixels);

    /// The bytes of one row, to be changed in place; `Rgba` ones are premultiplied.
    std::span<std::uint8_t> EditRow(int y);

    /// Keeps the pixels that still fit where they are.
    void Resize(int width, int height);

private:
    friend struct GpuTexture;

    explicit Texture(std::string file);

    int BytesPerPixel() const { return _format == Format::Rgba ? 4 : 1; }

    int _width = 0;
    int _height = 0;
    Format _format = Format::Rgba;
    Mipmaps _mipmaps = Mipmaps::On;
    std::string _file;  // when set, the pixels live there and on the GPU alone
    std::vector<std::uint8_t> _pixels;

    mutable int _staleRowsBegin = 0;  // rows that the GPU has not seen yet
    mutable int _staleRowsEnd = 0;
    mutable std::shared_ptr<GpuTexture> _gpu;
};

}  // namespace Platform
