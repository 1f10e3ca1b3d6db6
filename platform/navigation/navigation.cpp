/*
 * Answers questions about positions from the shared NavWorld, and ties its update to the
 * navigation stage.
 */
#include "platform/navigation/navigation.h"

#include "platform/engine/registry.h"
#include "platform/navigation/nav_world_private.h"

namespace Platform {

std::optional<Vector3> Navigation::SamplePosition(const Vector3& position, float range) {
    const std::optional<NavPoint> point = NavWorld::Instance->Nearest(position, range);
    return point ? std::optional(point->position) : std::nullopt;
}

bool Navigation::AreConnected(const Vector3& from, const Vector3& to) {
    constexpr float Tolerance = 0.1f;
    const NavWorld& world = *NavWorld::Instance;
    // Both positions must lie within 0.1 of the mesh. If either finds no point, the answer is
    // false and no path is sought; that also covers the time when there is no mesh, which the path
    // search could not handle.
    const std::optional<NavPoint> start = world.Nearest(from, Tolerance), end = world.Nearest(to, Tolerance);
    return start && end && world.AreConnected(*start, *end);
}

void RegisterNavigation(Registry& registry) {
    registry.AddComponents<NavSurface, NavAgent, NavObstacle>();
    registry.OnStage(Stage::Navigation, [] { NavWorld::Instance->Update(); });
}

}  // namespace Platform
