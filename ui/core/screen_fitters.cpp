/*
 * Fits sprites and box colliders to the extents of the toolkit camera that draws them. The base
 * class compares the screen's size in each update and calls `Fit` when it has changed; the
 * subclasses also fit on being enabled.
 */
#include "ui/core/screen_fitters.h"

#include "foundation/engine_extensions/field_attributes.h"
#include "platform/engine/screen.h"
#include "platform/sprites/sprite_renderer.h"
#include "ui/core/camera_manager.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

/// `fitted` on the flagged axes, `kept` on the others.
Vector2 OnAxes(Axes axes, const Vector2& fitted, const Vector2& kept) {
    return {HasAxis(axes, Axes::Horizontal) ? fitted.x : kept.x, HasAxis(axes, Axes::Vertical) ? fitted.y : kept.y};
}

}  // namespace

Ref<ToolkitCamera> ScreenFitter::FindCamera() {
    // Looked up again on each call until a camera is found, then kept.
    if (!_camera) _camera = CameraManager::GetToolkitCamera(GetObject(), false);
    return _camera;
}

void ScreenFitter::OnUpdate() {
    // The stored size starts at 0 by 0, so the first update fits as well.
    if (_screenWidth == Screen::Width() && _screenHeight == Screen::Height()) return;
    _screenWidth = Screen::Width();
    _screenHeight = Screen::Height();
    Fit();
}

void SpriteResizer::Describe(Fields<SpriteResizer>& fields) {
    fields.Optional("_axes", &SpriteResizer::_axes, EnumFlagAttribute{});
    fields.Optional("_keepAspect", &SpriteResizer::_keepAspect);
    fields.Optional("_minAspect", &SpriteResizer::_minAspect);
    fields.Optional("_offset", &SpriteResizer::_offset);
}

void SpriteResizer::Fit() {
    if (!FindCamera()) return;
    const SpriteRenderer& sprite = *GetComponent<SpriteRenderer>();
    const Vector2 formerScale = XY(GetTransform().LocalScale());
    // The scale is set to one so that the bounds below measure the sprite without it; the former
    // scale is saved first for the axes that are not fitted.
    GetTransform().SetLocalScale(Vector3(1.0f));
    const Vector2 drawn = XY(sprite.WorldBounds().size);
    if (Approximately(drawn.x, 0.0f) || Approximately(drawn.y, 0.0f)) return;

    Vector2 scale = FindCamera()->ScreenExtents().Size() / drawn;
    if (_keepAspect && !sprite.IsSized()) {
        // A sprite of 4 by 2 on extents of 16 by 10 gives (4, 5): the larger factor covers the
        // screen, the smaller one fits inside it.
        scale = Vector2(_minAspect ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
    }
    GetTransform().SetLocalScale(WithZ(OnAxes(_axes, scale + _offset, formerScale), 1.0f));
}

void BoxColliderScaler::Describe(Fields<BoxColliderScaler>& fields) {
    fields.Optional("Axes", &BoxColliderScaler::Axes, EnumFlagAttribute{});
}

void BoxColliderScaler::UpdateSize() {
    if (!FindCamera()) return Log::Error("UI Camera is missing");
    BoxCollider2D& collider = *GetComponent<BoxCollider2D>();
    // An axis that is not flagged keeps the collider's present size.
    collider.SetSize(OnAxes(Axes, FindCamera()->ScreenExtents().Size(), collider.Size()));
}

}  // namespace Quorvane::UI
