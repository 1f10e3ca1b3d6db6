#pragma once

#include "game/gameplay/level/pick_up.h"
#include "game/gameplay/units/unit.h"

namespace Ravelmark::Gameplay {

/// What a bot perceives: the living units and the pick-ups inside a trigger sphere.
class NearSensor final : public Platform::Component, public Platform::ITriggerListener {
public:
    static void Describe(Platform::Fields<NearSensor>& fields) {
        fields.Required("_owner", &NearSensor::_owner);
        fields.Required("_collider", &NearSensor::_collider);
        fields.Optional("UnitDetectionRadius", &NearSensor::_unitDetectionRadius);
    }

    /// Of the sphere.
    float Radius() const { return _collider->Radius(); }
    void SetRadius(float radius) { _collider->SetRadius(radius); }
    /// How far a bot follows its target before it looks for a nearer one.
    float UnitDetectionRadius() const { return _unitDetectionRadius; }
    void SetUnitDetectionRadius(float radius) { _unitDetectionRadius = radius; }

    /// Of the two sets, only the one that is read first in a frame is pruned of the dead and the taken.
    const RefSet<Unit>& Targets();
    const RefSet<PickUp>& PickUps();
    bool HasTarget() { return !Targets().empty(); }
    bool HasPickUp() { return !PickUps().empty(); }

    /// Empty when there is none.
    Platform::Ref<Unit> GetNearby(const Platform::Vector3& position);
    Platform::Ref<Unit> Nearby() { return GetNearby(_owner->Position()); }
    Platform::Ref<PickUp> GetNearbyPickUp(const Platform::Vector3& position);
    Platform::Ref<PickUp> NearbyPickUp() { return GetNearbyPickUp(_owner->Position()); }

private:
    void OnStart() override { _collider->Ignore(_owner->GetCapsule()); }
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;

    bool IsFirstReadOfFrame();
    bool IsTarget(const Platform::Ref<Unit>& unit) const {
        return unit && unit != _owner && unit->GetHealth().IsAlive();
    }

    Platform::Ref<Unit> _owner;
    Platform::Ref<Platform::SphereCollider> _collider;
    float _unitDetectionRadius = 1.0f;

    RefSet<Unit> _targets;
    RefSet<PickUp> _pickUps;
    std::int64_t _frameCount = -1;
};

}  // namespace Ravelmark::Gameplay
