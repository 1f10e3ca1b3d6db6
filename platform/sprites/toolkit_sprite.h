#pragma once

#include "platform/sprites/anchor.h"
#include "platform/sprites/sprite_atlas.h"
#include "platform/sprites/sprite_renderer.h"

namespace Platform {

/// A sprite of the UI toolkit: chosen by name from a collection, and aligned by an anchor.
class ToolkitSprite : public SpriteRenderer {
public:
    static void Describe(Fields<ToolkitSprite>& fields);

    using SpriteRenderer::SetSprite;

    /// Shows the collection's sprite of that name. For a name that it lacks: an error, no change, and false.
    bool SetSprite(std::string_view name);

protected:
    Vector2 Pivot() const override;

private:
    Asset<SpriteAtlas> _collection;
    std::optional<Anchor> _anchor;  // absent: the sprite's pivot
};

/// A toolkit sprite that is stretched inside its border.
class SlicedSprite final : public ToolkitSprite {
public:
    /// The drawn size, in the toolkit camera's pixels.
    Vector2 Dimensions() const;
    void SetDimensions(const Vector2& pixels);
};

/// A toolkit sprite of which only a part shows.
class ClippedSprite final : public ToolkitSprite {
public:
    static void Describe(Fields<ClippedSprite>& fields);

    /// From 0 to 1 across the sprite, from its lower left.
    const Rect& ClipRect() const { return _clipRect; }
    void SetClipRect(const Rect& rect) { _clipRect = rect; }

private:
    Rect ShownPart() const override { return _clipRect; }

    Rect _clipRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Platform
