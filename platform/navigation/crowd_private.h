#pragma once

#include <recastnavigation/DetourCrowd.h>

#include <memory>

#include "platform/navigation/nav_mesh_private.h"

namespace Platform {

struct Gait {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 0.0f;
    float acceleration = 0.0f;
};

/// Walks its members along their paths over one mesh and steers them round each other. A member is known by its slot.
class Crowd {
public:
    explicit Crowd(NavMesh& mesh);

    int Add(Vector3 position, const Gait& gait);
    void Remove(int slot) { _crowd->removeAgent(slot); }
    void SetGait(int slot, const Gait& gait);

    /// Plans at once. A goal that cannot be reached is approached as closely as the mesh allows.
    bool HeadFor(int slot, const NavPoint& goal);
    void Update(float deltaTime) { _crowd->update(deltaTime, nullptr); }

    Vector3 Position(int slot) const;
    Vector3 Velocity(int slot) const;
    bool HasPath(int slot) const;
    float RemainingDistance(int slot) const;

private:
    void Reserve(int capacity);

    NavMesh& _mesh;
    std::unique_ptr<dtCrowd> _crowd;
};

}  // namespace Platform
