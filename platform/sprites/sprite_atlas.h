#pragma once

#include <map>

#include "platform/sprites/sprite.h"

namespace Platform {

/// The named sprites of "<path>.png", as "<path>.json" lists them.
class SpriteAtlas {
public:
    /// The sprites of an atlas whose image is missing or corrupt keep their sizes, and show nothing.
    static Asset<SpriteAtlas> Load(std::string_view path);

    /// Null for a name that the atlas lacks.
    Asset<Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, Asset<Sprite>, std::less<>> _sprites;
};

}  // namespace Platform
