#pragma once

#include <optional>

#include "platform/render/renderer.h"
#include "platform/sprites/sprite.h"

namespace Platform {

/// Draws a sprite in the plane of its object: at the sprite's own size or, once it is given a size, stretched to
/// that, with the sprite's border (if it has one) unstretched.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Fields<SpriteRenderer>& fields);

    SpriteRenderer();

    const Asset<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    Platform::Color Color() const { return _color; }
    void SetColor(const Platform::Color& color) { _color = color; }

    /// The drawn size in local units.
    Vector2 Size() const;
    void SetSize(const Vector2& size) { _size = size; }

    /// False while the sprite is drawn whole, at its own size.
    bool IsSized() const { return _size.has_value(); }

    /// The drawn rectangle in local units.
    Rect LocalRect() const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

protected:
    /// The point of the drawn rectangle that lies at the object's origin, from 0 to 1.
    virtual Vector2 Pivot() const;

    /// The part of the drawn rectangle that shows, from 0 to 1.
    virtual Rect ShownPart() const { return {0.0f, 0.0f, 1.0f, 1.0f}; }

private:
    Vector2 Mirror() const { return {_flipX ? -1.0f : 1.0f, _flipY ? -1.0f : 1.0f}; }

    Asset<Sprite> _sprite;
    Platform::Color _color;
    std::optional<Vector2> _size;
    std::optional<Vector2> _pivot;  // in place of the sprite's
    float _borderScale = 1.0f;
    bool _flipX = false;
    bool _flipY = false;
};

}  // namespace Platform
