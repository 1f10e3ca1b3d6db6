/*
 * Gathers the fixed colliders on the chosen layers when the surface wakes, reduces each to a
 * footprint and has the navigation world build a mesh from them. Colliders that are disabled,
 * triggers or on an object with a rigid body are left out.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/nav_world_private.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene.h"

namespace Platform {
namespace {

constexpr int CircleCorners = 12;

/// For a volume that is turned about the vertical only.
Footprint FootprintOf(const Volume& volume) {
    const float halfHeight = volume.Reach().y;
    Footprint footprint{.bottom = volume.center.y - halfHeight, .top = volume.center.y + halfHeight};
    if (volume.kind == Volume::Kind::Box) {
        // The corners go round the box in order, as the mesh builder needs a proper outline.
        for (const Vector3& corner : {Vector3(-1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 1), Vector3(1, 0, -1)}) {
            footprint.outline.push_back(volume.center + volume.rotation * (corner * volume.halfSize));
        }
    } else {
        // Twelve corners lie 30 degrees apart on the circle, so the sides run slightly inside it:
        // at radius 1 their middles are about 0.97 from the centre.
        for (int corner = 0; corner < CircleCorners; ++corner) {
            const Quaternion turn = AngleAxis(360.0f * corner / CircleCorners, Axis::Up);
            footprint.outline.push_back(volume.center + turn * Axis::Forward * volume.radius);
        }
    }
    return footprint;
}

}  // namespace

void NavSurface::OnWake() {
    std::vector<Footprint> footprints;
    for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
        const bool isFixed = collider->IsEnabled() && !collider->IsTrigger() && !collider->GetComponent<RigidBody>();
        if (isFixed && _layers.Contains(collider->GetObject().Layer()))
            footprints.push_back(FootprintOf(collider->GetVolume()));
    }

    const Bounds area = Area();
    // Even an area without thickness needs room for standing agents: a height of 2 adds 4 above
    // and below.
    const Vector3 headroom = Axis::Up * (2.0f * _agentHeight);
    NavWorld::Instance->Build(
        *this, {area.Min() - headroom, area.Max() + headroom, area.center.y, _agentRadius, _agentHeight}, footprints);
}

void NavSurface::OnDestroy() { NavWorld::Instance->Drop(*this); }

}  // namespace Platform
