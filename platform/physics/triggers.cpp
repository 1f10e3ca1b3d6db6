/*
 * Compares what is inside a trigger now with what it touched before, and turns the difference into
 * enter, stay and exit reports to both sides. A pass first gathers the bounds of colliders on
 * wanted layers, then treats the triggers one by one. Listeners run in the middle of this and may
 * switch colliders off, so state is settled before they are told and checked again afterwards.
 */
#include "platform/physics/triggers_private.h"

namespace Platform {
namespace {

auto Is(const Collider& collider) {
    return [id = collider.Id()](const Ref<Collider>& each) { return each.Id() == id; };
}

}  // namespace

void Triggers::Add(Collider& collider) {
    _colliders.push_back(&collider);
    if (collider.IsTrigger()) _triggers.push_back(&collider);
}

void Triggers::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    std::erase(_triggers, &collider);

    // The pairs are taken out of the lists before anyone is told, since a listener may switch off
    // another collider and come back here.
    std::vector<Ref<Collider>> left = collider._touching;
    collider._touching.clear();
    for (Collider* trigger : _triggers) {
        if (std::erase_if(trigger->_touching, Is(collider)) > 0) left.emplace_back(trigger);
    }
    for (const Ref<Collider>& other : left) TellBoth(&ITriggerListener::OnTriggerExit, collider, *other);
}

void Triggers::Report() {
    // Colliders on layers that no trigger looks for are left out before their bounds are worked
    // out.
    LayerMask wanted;
    for (const Collider* trigger : _triggers) wanted = wanted | trigger->_detects;

    _candidates.clear();
    for (Collider* collider : _colliders) {
        const int layer = collider->GetObject().Layer();
        if (wanted.Contains(layer)) _candidates.push_back({collider->GetBounds(), layer, collider});
    }

    // Listeners may switch colliders on and off.
    _due = _triggers;
    for (Collider* trigger : _due) {
        if (trigger->IsActiveAndEnabled()) Report(*trigger);
    }
}

void Triggers::Report(Collider& trigger) {
    const Bounds bounds = trigger.GetBounds();
    const Volume volume = trigger.GetVolume();
    _inside.clear();
    for (const auto& [otherBounds, layer, other] : _candidates) {
        if (!trigger._detects.Contains(layer) || !Touch(bounds, otherBounds) || other == &trigger) continue;
        // When two triggers detect each other, the older keeps the pair. With creation orders 3
        // and 7, the 7 skips it; if the 3 does not detect the 7, the 7 keeps it.
        const bool keptByOther = other->CreationOrder() < trigger.CreationOrder() && other->Detects(trigger);
        if (!keptByOther && trigger.Detects(*other) && Overlap(volume, other->GetVolume())) _inside.push_back(other);
    }

    std::vector<Ref<Collider>>& touching = trigger._touching;
    const auto hasLeft = [&](const Ref<Collider>& other) {
        return std::ranges::find(_inside, other.Get()) == _inside.end();
    };
    // The search starts over after each exit, because a listener may have changed this list and
    // made the iterator invalid.
    for (auto left = std::ranges::find_if(touching, hasLeft); left != touching.end();
         left = std::ranges::find_if(touching, hasLeft)) {
        Collider& other = **left;
        touching.erase(left);
        TellBoth(&ITriggerListener::OnTriggerExit, trigger, other);
    }

    for (Collider* other : _inside) {
        // An earlier report may have switched either one off, and its exits have then been sent
        // already.
        if (!trigger.IsActiveAndEnabled() || !other->IsActiveAndEnabled()) continue;
        const bool isNew = std::ranges::none_of(touching, Is(*other));
        // Entered before the report, so that if a listener switches one of the two off, `Remove`
        // finds the pair and reports its exit.
        if (isNew) touching.emplace_back(other);
        TellBoth(isNew ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerStay, trigger, *other);
    }
}

void Triggers::TellBoth(Collider::Report report, Collider& first, Collider& second) {
    first.Tell(report, second);
    second.Tell(report, first);
}

}  // namespace Platform
