/*
 * Tells the body's own motion from moves made from outside, by comparing the transform with the
 * position last shown. If they differ, the body jumps there and its interpolation starts afresh.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world_private.h"

namespace Platform {

void RigidBody::OnEnable() { PhysicsWorld::Instance->Add(*this); }

void RigidBody::OnDisable() { PhysicsWorld::Instance->Remove(*this); }

Vector3 RigidBody::Position() const {
    FollowTransform();
    return _position;
}

void RigidBody::SetCarried(bool isCarried) {
    _isCarried = isCarried;
    if (isCarried) _position = _previousPosition = _shownPosition = GetTransform().Position();
}

void RigidBody::FollowTransform() const {
    const Vector3 shown = GetTransform().Position();
    if (shown != _shownPosition) _position = _previousPosition = _shownPosition = shown;
}

void RigidBody::BeginStep() { _previousPosition = Position(); }

void RigidBody::Show(float interpolation) {
    FollowTransform();
    if (_shownPosition == _position && _previousPosition == _position) return;
    GetTransform().SetPosition(Lerp(_previousPosition, _position, interpolation));
    // Read back from the transform, because even a difference in the last digits would later pass
    // for a move from outside.
    _shownPosition = GetTransform().Position();
}

}  // namespace Platform
