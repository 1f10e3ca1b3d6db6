/*
 * Holds pictures of two sorts: those from a file, of which only the size is read here, and those
 * made in memory, whose bytes can be edited. Edits widen a range of stale rows, which tells the
 * GPU side what to upload. Resize allocates the bytes, for the constructor as well.
 */
#include "platform/render/texture.h"

#include <stb/stb_image.h>

#include <cstring>

#include "platform/render/graphics.h"

namespace Platform {

Asset<Texture> Texture::Load(std::string_view path) {
    std::optional<std::string> file = Resources::Locate(std::string(path) + ".png");
    if (!file) return nullptr;
    // The constructor is private, out of reach of std::make_shared.
    Asset<Texture> texture(new Texture(std::move(*file)));
    Graphics::Preload(*texture);
    return texture;
}

Texture::Texture(std::string file) : _file(std::move(file)) {
    // This reads the size from the image's header without decoding its pixels.
    if (!stbi_info(_file.c_str(), &_width, &_height, nullptr)) throw DataError(_file + " is not a readable image");
}

Texture::Texture(int width, int height, Format format, Mipmaps mipmaps) : _format(format), _mipmaps(mipmaps) {
    Resize(width, height);
}

void Texture::SetPixels(std::span<const Color32> pixels) {
    if (_format != Format::Rgba || pixels.size_bytes() != _pixels.size()) {
        throw std::invalid_argument("The pixels do not match the texture");
    }
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Color32 premultiplied = pixels[index].Premultiplied();
        std::memcpy(&_pixels[index * sizeof(Color32)], &premultiplied, sizeof(Color32));
    }
    _staleRowsBegin = 0;
    _staleRowsEnd = _height;
}

std::span<std::uint8_t> Texture::EditRow(int y) {
    if (_pixels.empty() || y < 0 || y >= _height) throw std::out_of_range("The texture has no such row in memory");
    // One range covers all edits: rows 2 and 5 give 2 up to but not including 6, with the
    // untouched rows between. An empty range starts afresh at y, or its old beginning would be
    // dragged along.
    _staleRowsBegin = _staleRowsBegin < _staleRowsEnd ? std::min(_staleRowsBegin, y) : y;
    _staleRowsEnd = std::max(_staleRowsEnd, y + 1);
    const auto rowBytes = static_cast<std::size_t>(_width) * BytesPerPixel();
    return std::span(_pixels).subspan(y * rowBytes, rowBytes);
}

void Texture::Resize(int width, int height) {
    if (width <= 0 || height <= 0 || !_file.empty()) throw std::invalid_argument("The texture cannot take that size");
    const auto oldRowBytes = static_cast<std::size_t>(_width) * BytesPerPixel();
    const auto rowBytes = static_cast<std::size_t>(width) * BytesPerPixel();
    // The new bytes start at zero, which is transparent in either format.
    std::vector<std::uint8_t> pixels(rowBytes * height);
    // Rows are copied one by one because their length changes: from 4 by 4 to 2 by 8 in Rgba, 4
    // rows of 8 bytes survive. A new texture has no old rows, so nothing is copied.
    for (int y = 0; y < std::min(height, _height); ++y) {
        std::memcpy(&pixels[y * rowBytes], &_pixels[y * oldRowBytes], std::min(rowBytes, oldRowBytes));
    }
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
    // The GPU's copy has the old size and can't be reused.
    _gpu.reset();
}

}  // namespace Platform
