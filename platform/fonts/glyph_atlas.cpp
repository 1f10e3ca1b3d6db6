/*
 * Packs glyph cells into shelves, rows of fixed height that fill from left to right and are
 * stacked without gaps. The width stays fixed, and only the height grows. Growing leaves the
 * shelves as they are, so an allocation that failed for lack of height can be tried again
 * afterwards.
 */
#include "platform/fonts/glyph_atlas.h"

#include <algorithm>

namespace Platform {

namespace {

constexpr int Side = 2048;  // the largest texture that every OpenGL ES 3.0 device has
constexpr int FirstHeight = 512;
constexpr int Gap = 4;         // keeps neighbours apart in the smaller mipmaps
constexpr int ShelfStep = 16;  // glyphs of about one height share a shelf

}  // namespace

GlyphAtlas::GlyphAtlas()
    : _texture(std::make_shared<Texture>(Side, FirstHeight, Texture::Format::Coverage, Texture::Mipmaps::On)) {}

std::optional<GlyphAtlas::Cell> GlyphAtlas::Allocate(int width, int height) {
    const int cellWidth = width + Gap;
    // Rounded up to a whole step: a glyph 20 high needs 24 with its gap and gets a shelf of 32.
    const int shelfHeight = (height + Gap + ShelfStep - 1) / ShelfStep * ShelfStep;
    if (cellWidth > Side) return std::nullopt;

    auto shelf = std::ranges::find_if(
        _shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.usedWidth + cellWidth <= Side; });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + shelfHeight > _texture->Height()) return std::nullopt;
        shelf = _shelves.insert(_shelves.end(), {top, shelfHeight, 0});
    }
    const Cell cell{shelf->usedWidth, shelf->y};
    shelf->usedWidth += cellWidth;
    return cell;
}

bool GlyphAtlas::Grow() {
    if (_texture->Height() >= Side) return false;
    _texture->Resize(Side, _texture->Height() * 2);
    return true;
}

void GlyphAtlas::Clear() {
    _shelves.clear();
    // The texture keeps the height it has grown to; only its pixels are zeroed.
    for (int y = 0; y < _texture->Height(); ++y) std::ranges::fill(_texture->EditRow(y), 0);
}

}  // namespace Platform
