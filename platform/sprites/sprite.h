#pragma once

#include <array>
#include <string>

#include "platform/render/texture.h"

namespace Platform {

/// A rectangle of a texture, with a size in world units.
class Sprite {
public:
    /// The margins that keep their size when a sliced sprite is stretched, in pixels.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
    };

    /// "Sprites/Atlas#name".
    static Asset<Sprite> Load(std::string_view path);

    /// `rect` is in pixels from the texture's bottom left, and `pivot` runs from 0 to 1 across it.
    Sprite(std::string name, Asset<Texture> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
           const Border& border);

    /// All of a texture, about its centre.
    static Asset<Sprite> Whole(Asset<Texture> texture, float pixelsPerUnit);

    const std::string& Name() const { return _name; }
    const Asset<Texture>& GetTexture() const { return _texture; }
    const Rect& PixelRect() const { return _rect; }
    const Vector2& Pivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    const Border& GetBorder() const { return _border; }

    /// In world units.
    Vector2 Size() const { return _rect.Size() / _pixelsPerUnit; }

    /// In texture coordinates, drawn in to the centres of the outermost pixels so that no neighbour bleeds in.
    const Rect& UvRect() const { return _uvRect; }

    /// The sprite as a mesh about its pivot: top left, top right, bottom right, bottom left.
    std::array<Vector2, 4> Vertices() const;
    std::array<Vector2, 4> Uvs() const;
    static constexpr std::array<std::uint16_t, 6> Triangles() { return {0, 1, 2, 0, 2, 3}; }

private:
    std::string _name;
    Asset<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Border _border;
    Rect _uvRect;
};

}  // namespace Platform
