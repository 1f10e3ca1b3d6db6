#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/object.h"

namespace Platform {

class SceneObject;

/// What stays the same when an object changes its parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// An object's place in the hierarchy and in space. Values without "Local" in their name are in world space.
class Transform final : public Object {
public:
    SceneObject& GetObject() const { return _object; }

    const Vector3& LocalPosition() const { return _position; }
    const Quaternion& LocalRotation() const { return _rotation; }
    const Vector3& LocalScale() const { return _scale; }
    Vector3 LocalEulerAngles() const { return ToEuler(_rotation); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEuler(degrees)); }

    /// The product of the scales up the hierarchy: exact unless a rotation lies under an uneven scale.
    Vector3 WorldScale() const;

    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }

    /// Looking at its own position changes nothing.
    void LookAt(const Vector3& target, const Vector3& up = Axis::Up);

    const Matrix4& LocalToWorld() const {
        if (_stale) Refresh();
        return _world;
    }
    Vector3 ToWorldPoint(const Vector3& local) const { return TransformPoint(LocalToWorld(), local); }
    Vector3 ToLocalPoint(const Vector3& world) const;

    /// Differs from an earlier reading if the world placement may have changed since: for caches of it.
    std::uint32_t Version() const {
        if (_stale) Refresh();
        return _version;
    }

    Ref<Transform> Parent() const { return _parent; }

    /// The object joins its parent's scene; without a parent it becomes a root of the scene that it is in.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPlacement);

    /// Valid until the hierarchy changes.
    std::span<Transform* const> Children() const { return _children; }

    /// A descendant by its path of names: "Body/Hand".
    Ref<Transform> Find(std::string_view path) const;

    /// True for `ancestor` itself too.
    bool IsWithin(const Transform& ancestor) const;

private:
    friend class SceneObject;
    friend class SceneGraph;

    explicit Transform(SceneObject& object) : _object(object) {}

    void Invalidate();
    void Refresh() const;

    SceneObject& _object;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1.0f};

    mutable Matrix4 _world;
    mutable std::uint32_t _version = 0;
    mutable bool _stale = true;  // a stale transform has only stale descendants
};

}  // namespace Platform
