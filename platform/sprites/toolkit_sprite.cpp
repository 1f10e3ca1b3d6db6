#include "platform/sprites/toolkit_sprite.h"

#include "platform/sprites/toolkit_camera.h"

namespace Platform {

void ToolkitSprite::Describe(Fields<ToolkitSprite>& fields) {
    fields.Inherit<SpriteRenderer>();
    fields.Optional("collection", &ToolkitSprite::_collection);
    fields.Optional("anchor", &ToolkitSprite::_anchor);
}

bool ToolkitSprite::SetSprite(std::string_view name) {
    Asset<Sprite> sprite = _collection ? _collection->GetSprite(name) : nullptr;
    if (!sprite) {
        Log::Error("{}: its sprite collection has no \"{}\"", GetObject().Name(), name);
        return false;
    }
    SetSprite(std::move(sprite));
    return true;
}

Vector2 ToolkitSprite::Pivot() const { return _anchor ? PivotOf(*_anchor) : SpriteRenderer::Pivot(); }

Vector2 SlicedSprite::Dimensions() const { return Size() * ToolkitCamera::PixelsPerUnit; }
void SlicedSprite::SetDimensions(const Vector2& pixels) { SetSize(pixels / ToolkitCamera::PixelsPerUnit); }

void ClippedSprite::Describe(Fields<ClippedSprite>& fields) {
    fields.Inherit<ToolkitSprite>();
    fields.Optional("clipRect", &ClippedSprite::_clipRect);
}

}  // namespace Platform
