/*
 * Implements lookups that placed UI components share: their cameras, colliders and bounds. Each is
 * found on first use and cached in the object, even through const methods, and a failed lookup is
 * tried again on the next call.
 */
#include "ui/core/element.h"

#include "platform/input/on_screen_control.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/sprites/toolkit_camera.h"
#include "ui/core/camera_manager.h"
#include "ui/extensions/scene_extensions.h"

using namespace Platform;

namespace Quorvane::UI {

template <class Base>
Ref<Camera> Placed<Base>::Camera() const {
    // Passing false picks the front-most camera that draws the layer. Once cached, it stays even
    // if the object changes layers.
    if (!_camera) _camera = CameraManager::GetCamera(this->GetObject(), false);
    return _camera;
}

template <class Base>
Ref<ToolkitCamera> Placed<Base>::UiCamera() const {
    // The call to Camera() fills _camera, which is then used directly.
    if (!_uiCamera && Camera()) _uiCamera = _camera->GetComponent<ToolkitCamera>();
    return _uiCamera;
}

template <class Base>
Ref<BoxCollider2D> Placed<Base>::BoxCollider() const {
    if (!_boxCollider) _boxCollider = this->template GetComponent<BoxCollider2D>();
    return _boxCollider;
}

template <class Base>
Ref<Collider2D> Placed<Base>::Collider() const {
    if (!_collider) _collider = this->template GetComponent<Collider2D>();
    return _collider;
}

// Returns the cached value, so after the object moves or changes size RecalculateBounds must run
// first.
template <class Base>
Bounds Placed<Base>::Bounds() const {
    return _bounds ? *_bounds : RecalculateBounds();
}

template <class Base>
Bounds Placed<Base>::RecalculateBounds() const {
    return *(_bounds = RendererBoundsExtensions::GetRendererBounds(this->GetTransform()));
}

template <class Base>
Vector2 Placed<Base>::ScreenToWorld(const Vector2& point) const {
    return XY(Camera()->ScreenToWorldPoint(point));
}

// The member definitions are visible only here, so each base class in use needs its own
// instantiation line or linking fails.
template class Placed<Component>;
template class Placed<OnScreenControl>;

}  // namespace Quorvane::UI
