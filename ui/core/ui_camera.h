#pragma once

#include "platform/physics/collider_2d.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/sprites/toolkit_camera.h"
#include "ui/core/raycast_result.h"

namespace Quorvane::UI {

enum class RaycastType { Physics3D, Physics2D };

/// Makes the toolkit camera of its object one that touches go through.
class UICamera final : public Platform::Component {
public:
    static void Describe(Platform::Fields<UICamera>& fields);

    UI::RaycastType RaycastType() const { return raycastType; }
    Platform::Ref<Platform::ToolkitCamera> Camera() const;

    /// The camera that the toolkit camera draws with.
    Platform::Ref<Platform::Camera> HostCamera() const;

    /// The layers that can be hit: those of the mask that the camera also draws.
    Platform::LayerMask FilteredMask() const { return raycastLayerMask & HostCamera()->CullingMask(); }
    void AssignRaycastLayerMask(Platform::LayerMask mask) { raycastLayerMask = mask; }

    RaycastResult Raycast(const Platform::Vector2& screenPosition);

private:
    static constexpr int MaxHits = 10;

    void OnWake() override;
    void OnEnable() override;
    void OnDestroy() override;

    RaycastResult Raycast2D(const Platform::Vector2& screenPosition);
    RaycastResult Raycast3D(const Platform::Vector2& screenPosition);

    Platform::LayerMask raycastLayerMask = Platform::LayerMask::Everything();
    UI::RaycastType raycastType = RaycastType::Physics2D;
    mutable Platform::Ref<Platform::ToolkitCamera> _camera;

    std::array<Platform::Ref<Platform::Collider2D>, MaxHits> _collider2Ds;
    std::array<Platform::CastHit, MaxHits> _raycastHits;
};

}  // namespace Quorvane::UI
