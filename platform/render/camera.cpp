/*
 * Converts points between world, viewport and screen, and keeps the list of enabled cameras. The
 * conversions rest on `HalfSizeAt`, half the visible width and height at a distance: the screen
 * forms go through the viewport forms, and the projection takes its near plane from the same
 * place, so picking and drawing agree. Position and rotation come from the object's transform; its
 * scale is left out.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "platform/core/global.h"
#include "platform/engine/screen.h"

namespace Platform {

namespace {

// Kept in order of enabling. These are bare pointers, so `OnDisable` must take a camera out before
// it is destroyed.
Global<std::vector<Camera*>> enabledCameras;

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Optional("main", &Camera::_main);
    fields.Optional("orthographic", &Camera::_orthographic);
    fields.Optional("orthographicSize", &Camera::_orthographicSize);
    fields.Optional("fieldOfView", &Camera::_fieldOfView);
    fields.Optional("nearClip", &Camera::_nearClip);
    fields.Optional("farClip", &Camera::_farClip);
    fields.Optional("depth", &Camera::_depth);
    fields.Optional("cullingMask", &Camera::_cullingMask);
    fields.Optional("clear", &Camera::_clear);
    fields.Optional("background", &Camera::_background);
}

Ref<Camera> Camera::Main() {
    const auto found = std::find_if(enabledCameras->rbegin(), enabledCameras->rend(),
                                    [](const Camera* camera) { return camera->_main; });
    return found == enabledCameras->rend() ? nullptr : *found;
}

std::span<Camera* const> Camera::Enabled() { return *enabledCameras; }

void Camera::OnEnable() { enabledCameras->push_back(this); }
void Camera::OnDisable() { std::erase(*enabledCameras, this); }

float Camera::Aspect() const {
    const Vector2 screen = Screen::Size();
    return screen == _aspectScreenSize ? _aspect : screen.x / screen.y;
}

void Camera::SetAspect(float aspect) {
    _aspect = aspect;
    _aspectScreenSize = Screen::Size();
}

// At 60 degrees and distance 10 the half height is 10 * tan(30 degrees) = 5.77; an orthographic
// camera sees the same height at every distance.
Vector2 Camera::HalfSizeAt(float distance) const {
    const float halfHeight =
        _orthographic ? _orthographicSize : distance * std::tan(_fieldOfView * 0.5f * DegreesToRadians);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    // Viewport 0 to 1 becomes -1 to 1, so 0.5 is the middle.
    const Vector2 offset = (XY(point) * 2.0f - 1.0f) * HalfSizeAt(point.z);
    return GetTransform().Position() + GetTransform().Rotation() * WithZ(offset, point.z);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 local = glm::conjugate(GetTransform().Rotation()) * (point - GetTransform().Position());
    const Vector2 halfSize = HalfSizeAt(local.z);
    // In the plane of a perspective camera the half size is 0, and the centre is returned in place
    // of a division by zero. Behind the camera the half size is negative and x and y come out
    // mirrored, so callers must look at z.
    const Vector2 fromCentre = halfSize.y != 0.0f ? XY(local) / halfSize : Vector2();
    return WithZ(fromCentre * 0.5f + 0.5f, local.z);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(WithZ(XY(point) / Screen::Size(), point.z));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return WorldToViewportPoint(point) * WithZ(Screen::Size(), 1.0f);
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    const Vector3 origin = ScreenToWorldPoint(WithZ(point, _nearClip));
    // The line between the near and far points suits both projections: rays fan out in perspective
    // and run parallel in orthographic.
    return {origin, Normalized(ScreenToWorldPoint(WithZ(point, _farClip)) - origin)};
}

Matrix4 Camera::ViewProjection() const {
    const Vector2 half = HalfSizeAt(_nearClip);
    const Matrix4 projection = _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip)
                                             : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
    return projection *
           glm::inverse(ComposeMatrix(GetTransform().Position(), GetTransform().Rotation(), Vector3(1.0f)));
}

}  // namespace Platform
