#pragma once

#include "platform/scene/component.h"

namespace Platform {

/// Slides its object over the floor by a velocity, upright and without spin, and is stopped by solid colliders.
/// The transform shows the body between its last two steps; setting the transform moves the body.
class RigidBody final : public Component {
public:
    /// As of the last physics step.
    Vector3 Position() const;

    const Vector3& Velocity() const { return _velocity; }
    void SetVelocity(const Vector3& velocity) { _velocity = Flat(velocity); }

    /// A carried body goes only where its transform is put, and nothing pushes it aside.
    bool IsCarried() const { return _isCarried; }
    void SetCarried(bool isCarried);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void FollowTransform() const;
    void BeginStep();
    void Show(float interpolation);

    Vector3 _velocity;
    bool _isCarried = false;

    mutable Vector3 _position;
    mutable Vector3 _previousPosition;
    mutable Vector3 _shownPosition;  // any other position of the transform was set from outside
};

}  // namespace Platform
