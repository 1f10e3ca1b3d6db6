/*
 * Finds the controls under a screen point by asking the physics world through the host camera.
 * Waking registers the component with CameraManager, and enabling it switches it off again if
 * there is no host camera or if a 2D query is paired with a perspective one. Raycast then picks
 * the 2D or 3D query, and each walks its colliders, gathering controls until one collider stops
 * it. Both queries reuse member arrays, so at most MaxHits colliders are seen and a result must
 * not be read from the arrays later.
 */
#include "ui/core/ui_camera.h"

#include "ui/core/camera_manager.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

struct Gathered {
    bool anyThrough = false;
    bool anySolid = false;
};

// Adds every control on the collider's object and reports which sorts it met. Both flags can be
// set at once, and neither is set if the object has no controls.
Gathered GatherControls(const Component& collider, ControlSet& controls) {
    Gathered gathered;
    collider.GetObject().ForEachComponent<IControl>([&](IControl& control) {
        controls.Add(&control);
        (dynamic_cast<IThrough*>(&control) ? gathered.anyThrough : gathered.anySolid) = true;
    });
    return gathered;
}

}  // namespace

void UICamera::Describe(Fields<UICamera>& fields) {
    fields.Optional("raycastLayerMask", &UICamera::raycastLayerMask);
    fields.Optional("raycastType", &UICamera::raycastType);
    fields.Optional("_camera", &UICamera::_camera);
}

Ref<ToolkitCamera> UICamera::Camera() const {
    // Looked up on first use and kept, which is why the member is mutable.
    if (!_camera) _camera = GetComponent<ToolkitCamera>();
    return _camera;
}

Ref<Camera> UICamera::HostCamera() const { return Camera() ? _camera->HostCamera() : nullptr; }

void UICamera::OnWake() {
    if (HostCamera()) CameraManager::RegisterCamera(*this);
}

void UICamera::OnEnable() {
    if (!HostCamera()) {
        Log::Error("[UICamera] UICamera should only be attached to a camera.");
        SetEnabled(false);
    } else if (!HostCamera()->IsOrthographic() && raycastType == RaycastType::Physics2D) {
        Log::Error("[UICamera] Physics2D raycast only works with orthographic cameras.");
        SetEnabled(false);
    }
}

void UICamera::OnDestroy() { CameraManager::UnRegisterCamera(*this); }

RaycastResult UICamera::Raycast(const Vector2& screenPosition) {
    switch (raycastType) {
        case RaycastType::Physics3D: return Raycast3D(screenPosition);
        case RaycastType::Physics2D: return Raycast2D(screenPosition);
    }
    throw std::logic_error(EnumName(raycastType));
}

RaycastResult UICamera::Raycast2D(const Vector2& screenPosition) {
    const Vector3 point = HostCamera()->ScreenToWorldPoint(screenPosition);
    const int count = Physics2D::OverlapPoint(XY(point), FilteredMask(), _collider2Ds);
    if (count == 0) return RaycastResult::Empty();

    RaycastResult result{.WorldPosition = point, .IsValid = true};
    // Entries past count may be left from an earlier query. The walk ends after the first collider
    // without an IThrough control, and that collider's own controls are still in the result.
    for (const Ref<Collider2D>& collider : std::span(_collider2Ds).first(count)) {
        if (!GatherControls(*collider, result.Controls).anyThrough) break;
    }
    return result;
}

RaycastResult UICamera::Raycast3D(const Vector2& screenPosition) {
    const Platform::Camera& camera = *HostCamera();
    const int count = Physics::Raycast(camera.ScreenPointToRay(screenPosition), camera.FarClip() - camera.NearClip(),
                                       FilteredMask(), _raycastHits);
    if (count == 0) return RaycastResult::Empty();

    const auto hits = std::span(_raycastHits).first(count);
    // The walk below can stop early, so the nearest hit has to come first.
    std::ranges::sort(hits, {}, &CastHit::distance);
    RaycastResult result{.WorldPosition = camera.ScreenToWorldPoint(screenPosition), .IsValid = true};
    for (const CastHit& hit : hits) {
        // The reverse of the 2D rule: here an ordinary control lets the walk go on.
        if (!GatherControls(*hit.collider, result.Controls).anySolid) break;
    }
    return result;
}

}  // namespace Quorvane::UI
