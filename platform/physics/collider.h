#pragma once

#include "platform/physics/rigid_body.h"
#include "platform/physics/volume.h"

namespace Platform {

class Collider;

/// Hears of the triggers that its object's colliders are, or touch: enter in the first physics step, stay in each
/// further one, and exit when the two part or either is switched off.
class ITriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~ITriggerListener() = default;
};

/// A volume that queries find. A solid one also stops bodies, and moves with the body of its own object;
/// a trigger reports the colliders inside it.
class Collider : public Component {
public:
    static void Describe(Fields<Collider>& fields) {
        fields.Optional("center", &Collider::_center);
        fields.Optional("isTrigger", &Collider::_isTrigger);
        fields.Optional("detects", &Collider::_detects);
    }

    /// In the object's space.
    const Vector3& Center() const { return _center; }
    bool IsTrigger() const { return _isTrigger; }
    const Ref<RigidBody>& Body() const { return _body; }

    /// In the world, where the object or its body is now.
    Volume GetVolume() const;

    /// Neither of the two will be reported to the other.
    void Ignore(Collider& other) { _ignored.emplace_back(&other); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Reshape() { _placedVersion.reset(); }

private:
    friend class PhysicsWorld;
    friend class Triggers;
    using Report = void (ITriggerListener::*)(Collider&);

    virtual Volume Place(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const = 0;
    /// The box around `GetVolume()`.
    Bounds GetBounds() const;
    void Refresh() const;
    Vector3 BodyLead() const;
    bool Detects(const Collider& other) const;
    void Tell(Report report, Collider& other);

    Vector3 _center;
    bool _isTrigger = false;
    LayerMask _detects = LayerMask::Everything();  // the layers that a trigger looks for

    Ref<RigidBody> _body;
    std::vector<Ref<Collider>> _ignored;
    std::vector<Ref<Collider>> _touching;
    std::vector<Ref<ITriggerListener>> _listeners;
    std::size_t _componentsSearched = 0;
    mutable std::optional<std::uint32_t> _placedVersion;
    mutable Volume _placed;
    mutable Vector3 _reach;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields) {
        fields.Inherit<Collider>();
        fields.Optional("size", &BoxCollider::_size);
    }

private:
    Volume Place(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const override;

    Vector3 _size{1.0f};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields) {
        fields.Inherit<Collider>();
        fields.Optional("radius", &SphereCollider::_radius);
    }

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    Volume Place(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const override;

    float _radius = 0.5f;
};

/// Its axis is the object's y.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields) {
        fields.Inherit<Collider>();
        fields.Optional("radius", &CapsuleCollider::_radius);
        fields.Optional("height", &CapsuleCollider::_height);
    }

private:
    Volume Place(const Vector3& center, const Quaternion& rotation, const Vector3& scale) const override;

    float _radius = 0.5f;
    float _height = 2.0f;  // from tip to tip
};

}  // namespace Platform
