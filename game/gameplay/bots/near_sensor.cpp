/*
 * Tracks which units and pick-ups are inside the bot's trigger and finds the nearest of them.
 * Trigger events add and remove entries. Since a unit can die or a pick-up be taken without
 * leaving, the reads prune as well, before the nearest is sought.
 */
#include "game/gameplay/bots/near_sensor.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

/// Of equals, the last.
template <class T>
Ref<T> Nearest(const RefSet<T>& items, const Vector3& position, auto positionOf) {
    Ref<T> nearest;
    // Starts at the largest float so that the first item is accepted. Squared distances give the
    // same order without a root: for 9, 4, 4 the third item wins.
    float least = std::numeric_limits<float>::max();
    for (const Ref<T>& item : items) {
        if (!item) continue;
        const float distance = SquaredLength(positionOf(*item) - position);
        if (distance > least) continue;
        nearest = item;
        least = distance;
    }
    return nearest;
}

}  // namespace

// Stores the current frame as it compares. With 7 stored, the first read in frame 8 gives true and
// later ones false, whichever set they ask for.
bool NearSensor::IsFirstReadOfFrame() { return std::exchange(_frameCount, Time::Frame()) != Time::Frame(); }

const RefSet<Unit>& NearSensor::Targets() {
    if (IsFirstReadOfFrame()) _targets.RemoveIf([this](const Ref<Unit>& unit) { return !IsTarget(unit); });
    return _targets;
}

const RefSet<PickUp>& NearSensor::PickUps() {
    if (IsFirstReadOfFrame()) _pickUps.RemoveIf([](const Ref<PickUp>& pickUp) { return !pickUp || pickUp->Picked(); });
    return _pickUps;
}

Ref<Unit> NearSensor::GetNearby(const Vector3& position) {
    return Nearest(Targets(), position, [](const Unit& unit) { return unit.Position(); });
}

Ref<PickUp> NearSensor::GetNearbyPickUp(const Vector3& position) {
    return Nearest(PickUps(), position, [](const PickUp& pickUp) { return pickUp.GetTransform().Position(); });
}

void NearSensor::OnTriggerEnter(Collider& other) {
    if (const auto pickUp = other.GetComponent<PickUp>()) _pickUps.Add(pickUp);
    // The bot itself and units that are dead on entry are not added.
    if (const auto unit = other.GetComponent<Unit>(); IsTarget(unit)) _targets.Add(unit);
}

void NearSensor::OnTriggerExit(Collider& other) {
    if (const auto pickUp = other.GetComponent<PickUp>()) _pickUps.Remove(pickUp);
    // Also the dead: one that returns elsewhere before the next pruning would otherwise stay in sight for good.
    if (const auto unit = other.GetComponent<Unit>()) _targets.Remove(unit);
}

}  // namespace Ravelmark::Gameplay
