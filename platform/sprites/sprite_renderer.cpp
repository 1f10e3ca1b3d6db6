#include "platform/sprites/sprite_renderer.h"

#include "platform/render/draw_list.h"

namespace Platform {

namespace {

/// One axis of a sliced sprite: the four edges of its three strips, each with its place and texture coordinate.
struct Slices {
    std::array<float, 4> places;
    std::array<float, 4> uvs;

    bool IsEmpty(int strip) const { return places[strip + 1] <= places[strip]; }

    /// What lies between two places.
    Slices Clipped(float from, float to) const {
        Slices clipped;
        for (int edge = 0; edge < 4; ++edge) {
            clipped.places[edge] = std::min(std::max(places[edge], from), to);
            clipped.uvs[edge] = clipped.places[edge] == places[edge] ? uvs[edge] : UvAt(clipped.places[edge]);
        }
        return clipped;
    }

    float UvAt(float place) const {
        int strip = 0;
        while (strip < 2 && place >= places[strip + 1]) ++strip;
        return Lerp(uvs[strip], uvs[strip + 1], InverseLerp(places[strip], places[strip + 1], place));
    }
};

/// `border` is the pixels at the low and the high end that keep their size, `unitsPerPixel` what that size is.
Slices Slice(const Sprite& sprite, int axis, const Rect& drawn, const Vector2& border, float unitsPerPixel) {
    const float length = drawn.Size()[axis];
    const float borderLength = (border.x + border.y) * unitsPerPixel;
    const Vector2 ends = border * unitsPerPixel * (borderLength > length ? length / borderLength : 1.0f);
    const float low = drawn.Min()[axis];
    const float high = drawn.Max()[axis];

    const float textureSize = sprite.GetTexture()->Size()[axis];
    const float uvLow = sprite.UvRect().Min()[axis];
    const float uvHigh = sprite.UvRect().Max()[axis];
    return {{low, low + ends.x, std::max(low + ends.x, high - ends.y), high},
            {uvLow, std::max(uvLow, (sprite.PixelRect().Min()[axis] + border.x) / textureSize),
             std::min(uvHigh, (sprite.PixelRect().Max()[axis] - border.y) / textureSize), uvHigh}};
}

}  // namespace

void SpriteRenderer::Describe(Fields<SpriteRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("sprite", &SpriteRenderer::_sprite);
    fields.Optional("color", &SpriteRenderer::_color);
    fields.Optional("size", &SpriteRenderer::_size);
    fields.Optional("pivot", &SpriteRenderer::_pivot);
    fields.Optional("borderScale", &SpriteRenderer::_borderScale);
    fields.Optional("flipX", &SpriteRenderer::_flipX);
    fields.Optional("flipY", &SpriteRenderer::_flipY);
}

SpriteRenderer::SpriteRenderer() { SetSharedMaterial(Material::Unlit()); }

Vector2 SpriteRenderer::Size() const { return _size.value_or(_sprite ? _sprite->Size() : Vector2()); }

Vector2 SpriteRenderer::Pivot() const { return _pivot.value_or(_sprite ? _sprite->Pivot() : Vector2(0.5f)); }

Rect SpriteRenderer::LocalRect() const {
    const Vector2 size = glm::max(Size(), Vector2());
    const Vector2 min = -Pivot() * size;
    return {min.x, min.y, size.x, size.y};
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = _sprite ? LocalRect() : Rect{};
    return Bounds{WithZ(rect.Center() * Mirror(), 0.0f), WithZ(rect.Size(), 0.0f)}.Transformed(
        GetTransform().LocalToWorld());
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!_sprite) return;
    const Rect drawn = LocalRect();
    const Rect part = ShownPart();
    const Vector2 from = drawn.Min() + part.Min() * drawn.Size();
    const Vector2 to = drawn.Min() + part.Max() * drawn.Size();
    const Sprite::Border border = IsSized() ? _sprite->GetBorder() : Sprite::Border{};
    const float unitsPerPixel = _borderScale / _sprite->PixelsPerUnit();
    const Slices columns = Slice(*_sprite, 0, drawn, {border.left, border.right}, unitsPerPixel).Clipped(from.x, to.x);
    const Slices rows = Slice(*_sprite, 1, drawn, {border.bottom, border.top}, unitsPerPixel).Clipped(from.y, to.y);

    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    const Color32 color = Color32::From(_color);
    const auto corner = [&](int column, int row) {
        const Vector2 place = Vector2(columns.places[column], rows.places[row]) * Mirror();
        return Vertex{TransformPoint(localToWorld, WithZ(place, 0.0f)), color, {columns.uvs[column], rows.uvs[row]}};
    };
    list.SetTexture(_sprite->GetTexture().get());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (rows.IsEmpty(row) || columns.IsEmpty(column)) continue;
            list.AddQuad(corner(column, row + 1), corner(column + 1, row + 1), corner(column + 1, row),
                         corner(column, row));
        }
    }
}

}  // namespace Platform
