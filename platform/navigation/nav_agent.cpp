/*
 * Ties an object's transform to a slot in the navigation world's crowd. Settle takes a slot at the
 * nearest mesh point, SetDestination gives that slot a path, and MoveObject copies the crowd's
 * result back to the transform. `_shownPosition` links them: as long as the transform still equals
 * it, the agent keeps its slot, and any other position makes Settle join afresh.
 */
#include "platform/navigation/nav_agent.h"

#include "platform/core/time.h"
#include "platform/navigation/nav_world_private.h"

namespace Platform {
namespace {

constexpr float SnapRange = 8.0f;
constexpr float ReplanDistance = 0.15f;  // a pursuer names a new destination every frame
constexpr float SlowestTurningSpeed = 0.3f;

}  // namespace

void NavAgent::OnEnable() {
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->SetCarried(true);
    NavWorld::Instance->Add(*this);
    Settle();
}

void NavAgent::OnDisable() {
    if (const Ref<RigidBody> body = GetComponent<RigidBody>()) body->SetCarried(false);
    LeaveMesh();
    NavWorld::Instance->Remove(*this);
}

// Stopping is a speed of 0, which leaves the path in the crowd untouched.
Gait NavAgent::GetGait() const { return {_radius, _height, _isStopped ? 0.0f : _speed, _acceleration}; }

void NavAgent::Settle() {
    Transform& transform = GetTransform();
    if (_slot && transform.Position() == _shownPosition) return;
    // Leaving also forgets the destination, so an object that was moved from outside needs a new
    // path from where it now stands.
    LeaveMesh();

    NavWorld& world = *NavWorld::Instance;
    const std::optional<NavPoint> point = world.Nearest(transform.Position(), SnapRange);
    if (!point) return;
    _slot = world.GetCrowd().Add(point->position, GetGait());
    transform.SetPosition(point->position);
    _shownPosition = transform.Position();
}

void NavAgent::LeaveMesh() {
    if (_slot) NavWorld::Instance->GetCrowd().Remove(*_slot);
    _slot.reset();
    _destination.reset();
}

bool NavAgent::SetDestination(const Vector3& destination) {
    if (IsActiveAndEnabled()) Settle();
    if (!_slot) return false;
    // The comparison is with the last planned destination, not the last one named, so small steps
    // add up: after moves of 0.1 and 0.1 the distance is 0.2 and a new path is planned.
    if (_destination && HasPath() && Length(destination - *_destination) < ReplanDistance) return true;

    NavWorld& world = *NavWorld::Instance;
    const std::optional<NavPoint> goal = world.Nearest(destination, SnapRange);
    if (!goal || !world.GetCrowd().HeadFor(*_slot, *goal)) return false;
    _destination = destination;
    return true;
}

bool NavAgent::HasPath() const { return _slot && NavWorld::Instance->GetCrowd().HasPath(*_slot); }

float NavAgent::RemainingDistance() const {
    return _slot ? NavWorld::Instance->GetCrowd().RemainingDistance(*_slot) : 0.0f;
}

Vector3 NavAgent::Velocity() const { return _slot ? NavWorld::Instance->GetCrowd().Velocity(*_slot) : Vector3(); }

void NavAgent::MoveObject() {
    Transform& transform = GetTransform();
    const Vector3 velocity = Velocity();
    // A velocity near zero has no useful direction; atan2(0, 0) would turn a standing agent
    // towards +Z.
    if (_turnsObject && Length(velocity) > SlowestTurningSpeed) {
        const Vector3 forward = transform.Forward();
        const float yaw = std::atan2(forward.x, forward.z) * RadiansToDegrees;
        const float turn = DeltaDegrees(yaw, std::atan2(velocity.x, velocity.z) * RadiansToDegrees);
        // At 120 degrees per second and a frame of 1/60 s the turn is at most 2 degrees.
        const float limit = _angularSpeed * Time::Delta();
        transform.SetRotation(AngleAxis(yaw + std::clamp(turn, -limit, limit), Axis::Up));
    }

    const Vector3 walked = NavWorld::Instance->GetCrowd().Position(*_slot);
    // The height stays the one set by Settle, whatever the crowd reports. The position is then
    // read back from the transform, because Settle compares it exactly.
    transform.SetPosition({walked.x, _shownPosition.y, walked.z});
    _shownPosition = transform.Position();
}

}  // namespace Platform
