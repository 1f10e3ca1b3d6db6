#pragma once

#include "platform/physics/rigid_body.h"

namespace Platform {

struct Gait;

/// Walks its object over the navigation mesh, round the other agents, and carries the object's body along.
/// It snaps to the mesh when it is enabled or its transform is set, and waits quietly while there is none.
class NavAgent final : public Component {
public:
    static void Describe(Fields<NavAgent>& fields) {
        fields.Optional("radius", &NavAgent::_radius);
        fields.Optional("height", &NavAgent::_height);
        fields.Optional("speed", &NavAgent::_speed);
    }

    float Height() const { return _height; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    void SetAngularSpeed(float degreesPerSecond) { _angularSpeed = degreesPerSecond; }
    /// Whether the agent turns its object, upright, the way it walks.
    void SetTurnsObject(bool turnsObject) { _turnsObject = turnsObject; }

    /// A stopped agent stands, and keeps its path.
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    bool IsOnMesh() const { return _slot.has_value(); }
    /// Plans a path at once, to the nearest point that can be reached. False when agent or destination is off the mesh.
    bool SetDestination(const Vector3& destination);
    bool HasPath() const;
    /// 0 without a path.
    float RemainingDistance() const;
    Vector3 Velocity() const;

private:
    friend class NavWorld;

    void OnEnable() override;
    void OnDisable() override;

    Gait GetGait() const;
    /// Joins the crowd where the transform is, unless it is there already.
    void Settle();
    void LeaveMesh();
    void MoveObject();

    float _radius = 0.5f;
    float _height = 2.0f;
    float _speed = 3.5f;

    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    bool _turnsObject = true;
    bool _isStopped = false;
    std::optional<int> _slot;
    std::optional<Vector3> _destination;
    Vector3 _shownPosition;  // any other position of the transform was set from outside
};

}  // namespace Platform
