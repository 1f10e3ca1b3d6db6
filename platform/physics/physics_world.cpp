/*
 * Moves the bodies by one step and then reports the triggers. Solids are placed first, from where
 * the bodies stand before moving; the simulation then runs only if some solid belongs to a free
 * body, and its outcome replaces the unhindered move. Triggers come last, so they see the final
 * positions.
 */
#include "platform/core/time.h"
#include "platform/physics/dynamics_private.h"
#include "platform/physics/physics_world_private.h"

namespace Platform {

PhysicsWorld::PhysicsWorld() = default;
// Defined here because destroying the owned `Dynamics` and `Solid` objects needs their complete
// types.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    _entries.push_back({&collider});
    _triggers.Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The entry goes before the exits are reported, so a listener that runs a query no longer
    // finds this collider.
    std::erase_if(_entries, [&](const Entry& entry) { return entry.collider == &collider; });
    _triggers.Remove(collider);
}

void PhysicsWorld::Step() {
    bool anyFree = false;
    for (Entry& entry : _entries) {
        if (!entry.collider->IsTrigger()) PlaceSolid(entry);
        anyFree = anyFree || entry.freeBody;
    }

    // A body moves unhindered unless the simulation of its collider says otherwise.
    for (RigidBody* body : _bodies) {
        // This takes in a move of the transform from outside and fixes the start to which the
        // solid's travel is added below.
        body->BeginStep();
        if (!body->IsCarried()) body->_position += body->_velocity * Time::PhysicsStep;
    }

    if (anyFree) {
        _dynamics->Step(Time::PhysicsStep);
        for (const Entry& entry : _entries) {
            if (!entry.freeBody) continue;
            // Only the distance travelled is taken over, since the solid's centre may lie off the
            // body's. From x = 1, a free move might reach 1.04, but a solid stopped after 0.01
            // leaves the body at 1.01.
            entry.freeBody->_position = entry.freeBody->_previousPosition + Flat(entry.solid->Travel());
            entry.freeBody->SetVelocity(entry.solid->Velocity());
        }
    }
    _triggers.Report();
}

void PhysicsWorld::PlaceSolid(Entry& entry) {
    const Collider& collider = *entry.collider;
    RigidBody* body = collider.Body().Get();
    const std::uint32_t version = collider.GetTransform().Version();
    entry.freeBody = body && body->IsActiveAndEnabled() && !body->IsCarried() ? body : nullptr;
    // Only a collider without a body may be skipped, because a body can move while its transform's
    // version stays the same.
    if (entry.solid && !body && entry.placedVersion == version && collider._placedVersion) return;

    entry.placedVersion = version;
    const Volume volume = collider.GetVolume();
    const bool isFree = entry.freeBody != nullptr;
    if (entry.solid && entry.solid->Fits(volume, isFree)) {
        entry.solid->Place(volume);
    } else {
        if (!_dynamics) _dynamics = std::make_unique<Dynamics>();
        entry.solid = std::make_unique<Solid>(*_dynamics, volume, isFree);
    }
    if (isFree) entry.solid->SetVelocity(body->Velocity());
}

void PhysicsWorld::ShowBodies() {
    for (RigidBody* body : _bodies) body->Show(Time::PhysicsInterpolation());
}

}  // namespace Platform
