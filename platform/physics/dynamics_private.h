#pragma once

#include "platform/physics/bullet_private.h"

namespace Platform {

/// Bullet's world, without gravity. Its sweep-and-prune broad phase orders pairs by position, never by address.
class Dynamics {
public:
    Dynamics();

    void Step(float seconds) { _world.stepSimulation(seconds, 0); }

private:
    friend class Solid;

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    bt32BitAxisSweep3 _broadPhase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
};

/// A volume that takes part in collisions: a free one slides upright over the floor, any other is immovable.
class Solid {
public:
    Solid(Dynamics& dynamics, const Volume& volume, bool isFree);
    ~Solid();

    /// Whether this solid can stand for the volume by being moved.
    bool Fits(const Volume& volume, bool isFree) const;
    void Place(const Volume& volume);

    /// How far the simulation has moved it since it was placed.
    Vector3 Travel() const { return FromBullet(_body.getWorldTransform().getOrigin()) - _volume.center; }
    Vector3 Velocity() const { return FromBullet(_body.getLinearVelocity()); }
    void SetVelocity(Vector3 velocity) { _body.setLinearVelocity(ToBullet(velocity)); }

private:
    btDiscreteDynamicsWorld& _world;
    Volume _volume;
    BulletShape _shape;
    btRigidBody _body;
};

}  // namespace Platform
