#include <algorithm>

#include "platform/physics/dynamics_private.h"

namespace Platform {
namespace {

constexpr float WorldReach = 2048.0f;
constexpr unsigned MaxSolids = 4096;
constexpr int PooledContacts = 512;
constexpr int SolverIterations = 4;

/// A body that moves farther than this share of its radius in one step is swept, so that it cannot skip a wall.
constexpr float SweepThreshold = 0.5f;
constexpr float SweptRadius = 0.8f;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return pools;
}

float InnerRadius(const Volume& volume) {
    return volume.radius + std::min({volume.halfSize.x, volume.halfSize.y, volume.halfSize.z});
}

}  // namespace

Dynamics::Dynamics()
    : _configuration(SmallPools()),
      _dispatcher(&_configuration),
      _broadPhase(ToBullet(Vector3(-WorldReach)), ToBullet(Vector3(WorldReach)), MaxSolids),
      _world(&_dispatcher, &_broadPhase, &_solver, &_configuration) {
    _world.setGravity(btVector3(0.0f, 0.0f, 0.0f));
    _world.setForceUpdateAllAabbs(false);
    _world.getSolverInfo().m_numIterations = SolverIterations;
    // Overlaps are always undone by moving the bodies, never by leaving them with a velocity.
    _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    _world.getSolverInfo().m_erp2 = 0.6f;
}

Solid::Solid(Dynamics& dynamics, const Volume& volume, bool isFree)
    : _world(dynamics._world), _volume(volume), _shape(volume), _body(isFree ? 1.0f : 0.0f, nullptr, _shape.Get()) {
    _body.setCenterOfMassTransform(PlacementOf(volume));
    _body.setFriction(0.0f);
    if (isFree) {
        _body.setLinearFactor(btVector3(1.0f, 0.0f, 1.0f));
        _body.setAngularFactor(0.0f);
        _body.setActivationState(DISABLE_DEACTIVATION);
        _body.setCcdMotionThreshold(SweepThreshold * InnerRadius(volume));
        _body.setCcdSweptSphereRadius(SweptRadius * InnerRadius(volume));
    }
    _world.addRigidBody(&_body);
}

Solid::~Solid() { _world.removeRigidBody(&_body); }

bool Solid::Fits(const Volume& volume, bool isFree) const {
    constexpr float Tolerance = 1e-3f;  // sizes wobble in their last digits as a transform turns
    return isFree != _body.isStaticObject() && volume.kind == _volume.kind &&
           std::abs(volume.radius - _volume.radius) < Tolerance &&
           glm::distance(volume.halfSize, _volume.halfSize) < Tolerance;
}

void Solid::Place(const Volume& volume) {
    _volume.center = volume.center;
    _body.setCenterOfMassTransform(PlacementOf(volume));
    _world.updateSingleAabb(&_body);
}

}  // namespace Platform
