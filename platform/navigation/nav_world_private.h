#pragma once

#include "platform/core/global.h"
#include "platform/navigation/crowd_private.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_obstacle.h"
#include "platform/navigation/nav_surface.h"

namespace Platform {

/// The current mesh with its crowd, and the enabled agents and obstacles, which may come before it and outlive it.
class NavWorld {
public:
    static inline Global<NavWorld> Instance;

    void Build(const NavSurface& surface, const NavMeshSettings& settings, std::span<const Footprint> footprints);
    void Drop(const NavSurface& surface);

    void Add(NavAgent& agent) { _agents.push_back(&agent); }
    void Remove(NavAgent& agent) { std::erase(_agents, &agent); }
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

    std::optional<NavPoint> Nearest(const Vector3& position, float range) const;
    bool AreConnected(const NavPoint& from, const NavPoint& to) const;
    /// Only while there is a mesh.
    Crowd& GetCrowd() { return *_crowd; }

    void Update();

private:
    struct Hole {
        NavObstacle* obstacle;
        dtObstacleRef carved = 0;
    };

    void Carve(Hole& hole);
    void DropMesh();

    ObjectId _surface;
    std::unique_ptr<NavMesh> _mesh;
    std::unique_ptr<Crowd> _crowd;
    std::vector<NavAgent*> _agents;
    std::vector<Hole> _holes;
};

}  // namespace Platform
