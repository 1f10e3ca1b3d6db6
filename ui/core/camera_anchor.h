#pragma once

#include "platform/platform.h"
#include "platform/sprites/toolkit_camera.h"
#include "ui/core/anchor.h"

namespace Quorvane::UI {

/// Pins its object to one of nine points of what its layer's UI camera shows, inside the safe area.
class CameraAnchor final : public Platform::Component {
public:
    static void Describe(Platform::Fields<CameraAnchor>& fields);

    /// Start-up hook, before the first scene loads.
    static void Init();

    /// Whether part of the screen is unsafe.
    static bool UseSafeZones();

    /// The unsafe margins in world units.
    static float BottomBorder();
    static float TopBorder();
    static float LeftBorder();
    static float RightBorder();

    Quorvane::Anchor Anchor() const { return _anchorPoint; }
    void SetAnchor(Quorvane::Anchor anchor);

    /// The final shift, in the camera's pixels.
    float OffsetX() const { return Offset.x; }
    float OffsetY() const { return Offset.y; }
    Platform::Vector2 OffsetXY() const { return Offset; }
    void SetOffsetX(float x) { SetOffsetXY({x, Offset.y}); }
    void SetOffsetY(float y) { SetOffsetXY({Offset.x, y}); }
    void SetOffsetXY(const Platform::Vector2& offset);

    Platform::Vector2 SafeZoneOffset() const { return UseSafeZones() ? _safeZoneOffset : Platform::Vector2{}; }

    void ForceUpdateTransform();

private:
    void OnWake() override;
    void OnDestroy() override;

    Platform::Vector2 AppliedSafeZoneOffset() const { return _ignoreSafeZone ? Platform::Vector2{} : SafeZoneOffset(); }

    static inline Platform::Global<std::vector<Platform::Ref<CameraAnchor>>> Anchors;
    static inline Platform::Global<float> _pixelSizeOrthographic;  // world units for each real pixel

    Quorvane::Anchor _anchorPoint = Anchor::MiddleCenter;
    bool _ignoreSafeZone = false;
    Platform::Vector2 _safeZoneOffset;  // world units
    Platform::Vector2 Offset;

    Platform::Ref<Platform::ToolkitCamera> _camera;
    Platform::Ref<CameraAnchor> _parentAnchor;
    Platform::Vector3 _anchoredPosition;
};

}  // namespace Quorvane::UI
