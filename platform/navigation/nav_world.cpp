/*
 * Keeps one mesh with its crowd, replaces both when a surface builds, and steps the agents on each
 * update. Obstacles are listed apart from the mesh, so they can be added before one exists and are
 * carved into each new one. On the way out the agents leave first, then the crowd goes, and last
 * the mesh that the crowd was made from.
 */
#include "platform/core/time.h"
#include "platform/navigation/nav_world_private.h"

namespace Platform {

void NavWorld::Build(const NavSurface& surface, const NavMeshSettings& settings,
                     std::span<const Footprint> footprints) {
    DropMesh();
    _mesh = std::make_unique<NavMesh>(settings, footprints);
    _crowd = std::make_unique<Crowd>(*_mesh);
    _surface = surface.Id();
    // The old references went with the old mesh, so each obstacle is carved again and its
    // reference overwritten.
    for (Hole& hole : _holes) Carve(hole);
}

void NavWorld::Drop(const NavSurface& surface) {
    // A surface whose mesh has since been replaced by another's must not take the newer one down.
    if (surface.Id() == _surface) DropMesh();
}

void NavWorld::DropMesh() {
    for (NavAgent* agent : _agents) agent->LeaveMesh();
    _crowd.reset();
    _mesh.reset();
}

void NavWorld::Add(NavObstacle& obstacle) {
    _holes.push_back({&obstacle});
    if (_mesh) Carve(_holes.back());
}

void NavWorld::Remove(NavObstacle& obstacle) {
    // The obstacle must have been added before, since the result of the search is used as it is.
    const auto hole = std::ranges::find(_holes, &obstacle, &Hole::obstacle);
    if (_mesh) _mesh->RemoveObstacle(hole->carved);
    _holes.erase(hole);
}

void NavWorld::Carve(Hole& hole) {
    hole.carved = _mesh->AddObstacle(hole.obstacle->GetTransform().Position(), hole.obstacle->Radius());
}

std::optional<NavPoint> NavWorld::Nearest(const Vector3& position, float range) const {
    if (!_mesh) return std::nullopt;

    // Most points lie on the mesh, and a narrow search looks at far fewer polygons.
    constexpr float NarrowRange = 0.5f;
    const std::optional<NavPoint> close = _mesh->Nearest(position, std::min(range, NarrowRange));
    return close ? close : _mesh->Nearest(position, range);
}

bool NavWorld::AreConnected(const NavPoint& from, const NavPoint& to) const {
    NavMesh::Path path;
    // Needs a mesh, which points from Nearest imply. A path can end short of its goal, so its last
    // polygon is compared with the one asked for.
    const int length = _mesh->FindPath(from, to, path);
    return length > 0 && path[length - 1] == to.polygon;
}

void NavWorld::Update() {
    if (!_mesh || _agents.empty() || Time::Delta() <= 0.0f) return;
    // Gaits are set before the crowd's single step, and objects move only after it, so that all
    // agents see the same step.
    for (NavAgent* agent : _agents) {
        agent->Settle();
        if (agent->_slot) _crowd->SetGait(*agent->_slot, agent->GetGait());
    }
    _crowd->Update(Time::Delta());
    for (NavAgent* agent : _agents) {
        if (agent->_slot) agent->MoveObject();
    }
}

}  // namespace Platform
