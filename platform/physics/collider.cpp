/*
 * Places colliders in the world and hands trigger reports to the listeners on their objects. The
 * placement is worked out by the subclass and cached until the transform's version changes. What
 * the body is ahead of its transform is added afterwards at each query, so it never enters the
 * cache.
 */
#include "platform/physics/collider.h"

#include "platform/physics/physics_world_private.h"

namespace Platform {

void Collider::OnEnable() {
    _body = GetComponent<RigidBody>();
    PhysicsWorld::Instance->Add(*this);
}

void Collider::OnDisable() { PhysicsWorld::Instance->Remove(*this); }

void Collider::Refresh() const {
    const Transform& transform = GetTransform();
    if (_placedVersion == transform.Version()) return;
    _placedVersion = transform.Version();
    // Absolute scale keeps the sizes of a mirrored object positive.
    _placed = Place(transform.ToWorldPoint(_center), transform.Rotation(), glm::abs(transform.WorldScale()));
    _reach = _placed.Reach();
}

// The transform shows an interpolated position and may lag: with the body at x = 3 and the
// transform at 2.9, the lead is 0.1.
Vector3 Collider::BodyLead() const { return _body ? _body->Position() - GetTransform().Position() : Vector3(); }

Volume Collider::GetVolume() const {
    Refresh();
    Volume volume = _placed;
    volume.center += BodyLead();
    return volume;
}

Bounds Collider::GetBounds() const {
    Refresh();
    return {_placed.center + BodyLead(), _reach * 2.0f};
}

bool Collider::Detects(const Collider& other) const {
    const auto ignores = [](const Collider& one, const Collider& another) {
        return std::ranges::any_of(one._ignored, [&](const Ref<Collider>& each) { return each.Id() == another.Id(); });
    };
    // The layers asked for are this trigger's own, but an entry in either collider's ignore list
    // is enough to part the two.
    return _isTrigger && _detects.Contains(other.GetObject().Layer()) && !ignores(*this, other) &&
           !ignores(other, *this);
}

void Collider::Tell(Report report, Collider& other) {
    if (const std::size_t count = GetObject().Components().size(); count != _componentsSearched) {
        _componentsSearched = count;
        _listeners.clear();
        GetObject().ForEachComponent<ITriggerListener>([&](ITriggerListener& each) { _listeners.emplace_back(&each); });
    }
    // By index, with the size read anew: a listener may switch a collider off, which can lead back
    // here and rebuild the list.
    for (std::size_t index = 0; index < _listeners.size(); ++index) {
        if (ITriggerListener* listener = _listeners[index].Get()) Log::Guarded([&] { (listener->*report)(other); });
    }
}

Volume BoxCollider::Place(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const {
    return Volume::Box(center, rotation, _size * scale);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

Volume SphereCollider::Place(const Vector3& center, const Quaternion&, const Vector3& scale) const {
    return Volume::Sphere(center, _radius * std::max({scale.x, scale.y, scale.z}));
}

Volume CapsuleCollider::Place(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const {
    Volume capsule = Volume::Sphere(center, _radius * std::max(scale.x, scale.z));
    capsule.rotation = rotation;
    // The half size covers only the straight part: height 2 and radius 0.5 at scale 1 leave 0.5. A
    // capsule shorter than its own diameter becomes a sphere.
    capsule.halfSize.y = std::max(0.0f, 0.5f * _height * scale.y - capsule.radius);
    return capsule;
}

}  // namespace Platform
