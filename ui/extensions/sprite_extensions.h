#pragma once

#include "platform/sprites/sprite_atlas.h"
#include "platform/sprites/sprite_renderer.h"

/// A cache of the sprites taken from atlases, which is never emptied.
namespace SpriteAtlasExtensions {

/// Null for an empty name, and for one that the atlas lacks.
Platform::Asset<Platform::Sprite> Get(const Platform::Asset<Platform::SpriteAtlas>& atlas, std::string_view name);

/// Caches a sprite under its own name, unless that name is cached.
void SetToCache(const Platform::Asset<Platform::SpriteAtlas>& atlas, Platform::Asset<Platform::Sprite> sprite);

}  // namespace SpriteAtlasExtensions

namespace SpriteExtensions {

inline void SetAlpha(Platform::SpriteRenderer& renderer, float alpha) {
    renderer.SetColor(renderer.Color().WithAlpha(alpha));
}

void SetSprite(Platform::SpriteRenderer& renderer, const Platform::Asset<Platform::SpriteAtlas>& atlas,
               std::string_view name);

}  // namespace SpriteExtensions

namespace SpriteColorExtensions {
using SpriteExtensions::SetAlpha;
}
