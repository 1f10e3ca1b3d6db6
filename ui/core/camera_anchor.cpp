/*
 * Moves objects to an anchor point of the rectangle that their UI camera shows, narrowed to the
 * safe area. ForceUpdateTransform does the work; it runs on waking, after a change of anchor or
 * offset, and for each registered anchor when the resolution changes. OnWake and OnDestroy keep
 * that registry. Each update also refreshes the shared world size of a pixel, which the border
 * functions read, so they need an earlier update to be meaningful.
 */
#include "ui/core/camera_anchor.h"

#include "foundation/engine_extensions/screen_utility.h"
#include "platform/engine/screen.h"
#include "ui/core/camera_manager.h"

using namespace Platform;

namespace Quorvane::UI {

void CameraAnchor::Describe(Fields<CameraAnchor>& fields) {
    fields.Optional("_anchorPoint", &CameraAnchor::_anchorPoint);
    fields.Optional("_ignoreSafeZone", &CameraAnchor::_ignoreSafeZone);
    fields.Optional("_safeZoneOffset", &CameraAnchor::_safeZoneOffset);
    fields.Optional("Offset", &CameraAnchor::Offset);
}

void CameraAnchor::Init() {
    ScreenUtility::ResolutionChanged->Subscribe([](const auto&) {
        for (const Ref<CameraAnchor>& anchor : *Anchors) anchor->ForceUpdateTransform();
    });
}

bool CameraAnchor::UseSafeZones() {
    const Rect safe = ScreenUtility::SafeArea();
    return safe.width < Screen::Size().x || safe.height < Screen::Size().y;
}

float CameraAnchor::BottomBorder() { return ScreenUtility::SafeArea().y * *_pixelSizeOrthographic; }
float CameraAnchor::LeftBorder() { return ScreenUtility::SafeArea().x * *_pixelSizeOrthographic; }

float CameraAnchor::TopBorder() {
    return (Screen::Size().y - ScreenUtility::SafeArea().Max().y) * *_pixelSizeOrthographic;
}

float CameraAnchor::RightBorder() {
    return (Screen::Size().x - ScreenUtility::SafeArea().Max().x) * *_pixelSizeOrthographic;
}

void CameraAnchor::SetAnchor(Quorvane::Anchor anchor) {
    _anchorPoint = anchor;
    ForceUpdateTransform();
}

void CameraAnchor::SetOffsetXY(const Vector2& offset) {
    Offset = offset;
    ForceUpdateTransform();
}

void CameraAnchor::OnWake() {
    Anchors->emplace_back(this);
    // The search starts at the parent, so that the anchor cannot find itself.
    if (const Ref<Transform> parent = GetTransform().Parent()) {
        _parentAnchor = parent->GetObject().GetComponentInParent<CameraAnchor>();
    }
    ForceUpdateTransform();
}

void CameraAnchor::OnDestroy() { std::erase(*Anchors, Ref(this)); }

void CameraAnchor::ForceUpdateTransform() {
    // The camera is kept once found; until then each update looks again and leaves the object
    // where it is.
    if (!_camera) _camera = CameraManager::GetToolkitCamera(GetObject(), true);
    // A view 20 units wide on 2000 pixels gives 0.01, so an unsafe strip of 100 pixels becomes a
    // border of 1 unit.
    if (!_camera) return Log::Info("Camera null");
    *_pixelSizeOrthographic = _camera->WorldSize2D().x / Screen::Size().x;

    Vector2 min = _camera->ScreenExtents().Min();
    Vector2 max = _camera->ScreenExtents().Max();
    if (!_ignoreSafeZone) {
        // The horizontal offset widens the area, the vertical one lowers it: its bottom only if that is unsafe.
        const Vector2 offset = SafeZoneOffset();
        min += Vector2(LeftBorder() - offset.x, BottomBorder() - (BottomBorder() > 0.0f ? offset.y : 0.0f));
        max -= Vector2(RightBorder() - offset.x, TopBorder() + offset.y);
    }
    // Stored without the object's own Offset, because child anchors subtract this value.
    _anchoredPosition = WithZ(min + (max - min) * PivotOf(_anchorPoint), GetTransform().LocalPosition().z);

    Vector3 position = _anchoredPosition + WithZ(Offset * _camera->PixelSizeOrthographic(), 0.0f);
    // The position is local to the parent, so the parent anchor's height is taken out again, as of
    // its last update. Only y is corrected.
    if (_parentAnchor) position.y -= _parentAnchor->_anchoredPosition.y + _parentAnchor->AppliedSafeZoneOffset().y;
    GetTransform().SetLocalPosition(position);
}

}  // namespace Quorvane::UI
