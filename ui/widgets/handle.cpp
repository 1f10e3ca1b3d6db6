/*
 * Stretches a handle's sprite and box collider along one axis, leaving the other axis at its first
 * measured size.
 */
#include "ui/widgets/handle.h"

#include "platform/physics/collider_2d.h"
#include "platform/sprites/toolkit_camera.h"

using namespace Platform;

namespace Quorvane::UI {

void Handle::Describe(Fields<Handle>& fields) {
    fields.Optional("AdaptiveSize", &Handle::AdaptiveSize);
    fields.Optional("_minDimensions", &Handle::_minDimensions);
}

Vector2 Handle::Size() const { return BoxCollider()->Size(); }

void Handle::Measure() {
    // Only the first measurement counts; a later one would take a collider already stretched by
    // UpdateSize for the original.
    if (_originSize) return;
    _originSize = Size();
    _sprite = GetComponent<SlicedSprite>();
    if (_sprite) _originDimensions = _sprite->Dimensions();
}

void Handle::UpdateSize(float size, BaseSlider::Direction orientation) {
    Measure();
    if (!_sprite) return;
    const float pixelSize = UiCamera()->PixelSizeOrthographic();
    const int axis = static_cast<int>(orientation);
    Vector2 dimensions = _originDimensions;
    Vector2 colliderSize = *_originSize;
    // The sprite is sized in pixels, the collider in world units. With a pixel size of 0.01 and a
    // minimum of 20, a size of 0.1 gives 20 pixels here and 0.2 units below, so both keep the same
    // length.
    dimensions[axis] = std::max(size / pixelSize, _minDimensions);
    colliderSize[axis] = std::max(size, _minDimensions * pixelSize);
    _sprite->SetDimensions(dimensions);
    BoxCollider()->SetSize(colliderSize);
    RecalculateBounds();
}

}  // namespace Quorvane::UI
