#include "platform/sprites/sprite_atlas.h"

namespace Platform {

namespace {

struct AtlasFile {
    static void Describe(Fields<AtlasFile>& fields) {
        fields.Required("pixelsPerUnit", &AtlasFile::pixelsPerUnit);
        fields.Required("sprites", &AtlasFile::sprites);
    }

    float pixelsPerUnit = 0.0f;
    Data sprites;
};

struct SpriteEntry {
    static void Describe(Fields<SpriteEntry>& fields) {
        fields.Required("rect", &SpriteEntry::rect);
        fields.Optional("border", &SpriteEntry::border);
        fields.Optional("pivot", &SpriteEntry::pivot);
        fields.Optional("pixelsPerUnit", &SpriteEntry::pixelsPerUnit);
    }

    Rect rect;       // from the image's top left
    Vector4 border;  // left, bottom, right, top
    Vector2 pivot{0.5f};
    std::optional<float> pixelsPerUnit;
};

Asset<Texture> LoadImageOrBlank(std::string_view path) {
    const Asset<Texture> texture = Resources::Load<Texture>(path);
    return texture ? texture : std::make_shared<Texture>(1, 1);
}

}  // namespace

Asset<SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    const std::optional<Data> data = Resources::ReadData(path);
    if (!data) return nullptr;
    const auto file = ValueFrom<AtlasFile>(*data);
    const Asset<Texture> texture = LoadImageOrBlank(path);

    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, description] : file.sprites.Members()) {
        atlas->_sprites[name] = ReadingAt(name, [&] {
            auto entry = ValueFrom<SpriteEntry>(description);
            entry.rect.y = texture->Size().y - entry.rect.Max().y;
            return std::make_shared<Sprite>(
                name, texture, entry.rect, entry.pivot, entry.pixelsPerUnit.value_or(file.pixelsPerUnit),
                Sprite::Border{entry.border[0], entry.border[1], entry.border[2], entry.border[3]});
        });
    }
    return atlas;
}

Asset<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

}  // namespace Platform
