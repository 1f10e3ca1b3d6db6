/*
 * Holds the colliders and bodies that are switched on, for queries to search and for the step to
 * move. They are raw pointers: components enter themselves when enabled and must withdraw when
 * disabled.
 */
#pragma once

#include "platform/core/global.h"
#include "platform/physics/triggers_private.h"

namespace Platform {

class Dynamics;
class Solid;

/// The enabled colliders and bodies, and the step that moves them.
class PhysicsWorld {
public:
    static inline Global<PhysicsWorld> Instance;

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body) { _bodies.push_back(&body); }
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }

    void Step();
    void ShowBodies();

    template <class Visit>
    void ForEachNear(const Bounds& region, LayerMask mask, Visit visit) const {
        for (const Entry& entry : _entries) {
            Collider& collider = *entry.collider;
            // The layer is tested first because the bounds may have to be worked out. `visit` must
            // not enable or disable colliders, which would change the list under this loop.
            if (mask.Contains(collider.GetObject().Layer()) && Touch(region, collider.GetBounds())) visit(collider);
        }
    }

private:
    struct Entry {
        Collider* collider;
        // Empty for a trigger.
        std::unique_ptr<Solid> solid;
        std::uint32_t placedVersion = 0;
        RigidBody* freeBody = nullptr;  // within a step
    };

    void PlaceSolid(Entry& entry);

    // Declared before the entries so that it is destroyed after them: a solid's destructor still
    // removes it from this world.
    std::unique_ptr<Dynamics> _dynamics;  // made for the first solid collider
    std::vector<Entry> _entries;
    std::vector<RigidBody*> _bodies;
    Triggers _triggers;
};

}  // namespace Platform
