/*
 * Swaps sprites on renderers by name, keeping each sprite it has looked up in one map per atlas
 * that all callers share.
 */
#include "ui/extensions/sprite_extensions.h"

#include "platform/containers/ordered_map.h"
#include "platform/core/global.h"

using namespace Platform;

namespace {

using SpriteAtlases = OrderedMap<Asset<SpriteAtlas>, std::map<std::string, Asset<Sprite>, std::less<>>>;

Global<SpriteAtlases> cache;

}  // namespace

Asset<Sprite> SpriteAtlasExtensions::Get(const Asset<SpriteAtlas>& atlas, std::string_view name) {
    if (name.empty()) return nullptr;
    auto& sprites = (*cache)[atlas];
    const auto cached = sprites.find(name);
    // The result is stored even when it is null, so a name that the atlas lacks is looked up only
    // once.
    return cached != sprites.end() ? cached->second : sprites.emplace(name, atlas->GetSprite(name)).first->second;
}

void SpriteAtlasExtensions::SetToCache(const Asset<SpriteAtlas>& atlas, Asset<Sprite> sprite) {
    if (sprite) (*cache)[atlas].try_emplace(sprite->Name(), sprite);
}

void SpriteExtensions::SetSprite(SpriteRenderer& renderer, const Asset<SpriteAtlas>& atlas, std::string_view name) {
    // Must run before the swap, while the renderer still holds its old sprite.
    SpriteAtlasExtensions::SetToCache(atlas, renderer.GetSprite());
    renderer.SetSprite(SpriteAtlasExtensions::Get(atlas, name));
}
