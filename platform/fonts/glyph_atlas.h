#pragma once

#include <optional>
#include <vector>

#include "platform/render/texture.h"

namespace Platform {

/// A coverage texture that hands out cells, shelf by shelf, and can grow upwards.
class GlyphAtlas {
public:
    struct Cell {
        int x = 0;
        int y = 0;
    };

    GlyphAtlas();

    const Asset<Texture>& GetTexture() const { return _texture; }

    /// Absent when the atlas has no room.
    std::optional<Cell> Allocate(int width, int height);

    /// Cells keep their pixels but not their texture coordinates. False at the largest size.
    bool Grow();

    void Clear();

private:
    struct Shelf {
        int y;
        int height;
        int usedWidth;
    };

    Asset<Texture> _texture;
    std::vector<Shelf> _shelves;
};

}  // namespace Platform
