#include "platform/sprites/sprite.h"

#include "platform/sprites/sprite_atlas.h"

namespace Platform {

Asset<Sprite> Sprite::Load(std::string_view path) {
    const std::size_t mark = path.find('#');
    if (mark == std::string_view::npos) return nullptr;
    return Resources::Require<SpriteAtlas>(path.substr(0, mark))->GetSprite(path.substr(mark + 1));
}

Sprite::Sprite(std::string name, Asset<Texture> texture, const Rect& rect, const Vector2& pivot, float pixelsPerUnit,
               const Border& border)
    : _name(std::move(name)),
      _texture(std::move(texture)),
      _rect(rect),
      _pivot(pivot),
      _pixelsPerUnit(pixelsPerUnit),
      _border(border) {
    if (!_texture || pixelsPerUnit <= 0.0f || rect.width < 1.0f || rect.height < 1.0f) {
        throw std::invalid_argument("A sprite needs a texture, pixels and a size");
    }
    const Vector2 min = (rect.Min() + 0.5f) / _texture->Size();
    const Vector2 size = (rect.Size() - 1.0f) / _texture->Size();
    _uvRect = {min.x, min.y, size.x, size.y};
}

Asset<Sprite> Sprite::Whole(Asset<Texture> texture, float pixelsPerUnit) {
    const Vector2 size = texture ? texture->Size() : Vector2();
    return std::make_shared<Sprite>("", std::move(texture), Rect{0.0f, 0.0f, size.x, size.y}, Vector2(0.5f),
                                    pixelsPerUnit, Border{});
}

namespace {

std::array<Vector2, 4> Corners(const Vector2& min, const Vector2& max) {
    return {Vector2(min.x, max.y), max, Vector2(max.x, min.y), min};
}

}  // namespace

std::array<Vector2, 4> Sprite::Vertices() const { return Corners(-_pivot * Size(), (1.0f - _pivot) * Size()); }
std::array<Vector2, 4> Sprite::Uvs() const { return Corners(_uvRect.Min(), _uvRect.Max()); }

}  // namespace Platform
