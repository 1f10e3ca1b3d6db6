/*
 * Stores each placement relative to the parent and derives world values from the chain of parents.
 * Local setters only mark the transform and its descendants stale; the world matrix is rebuilt
 * when it is next read. World setters convert to local values and go through the local ones, so
 * there is one path of invalidation.
 */
#include "platform/scene/transform.h"

#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "platform/scene/scene_graph_private.h"

namespace Platform {
namespace {

/// A collapsed axis has no inverse; everything on it lies at zero.
Vector3 Unscaled(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    if (position == _position) return;
    _position = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation == _rotation) return;
    _rotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale == _scale) return;
    _scale = scale;
    Invalidate();
}

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }

Vector3 Transform::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->ToLocalPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // The conjugate of a unit quaternion is its inverse, so this takes the parent's rotation off
    // the front. Normalizing keeps rounding errors from building up.
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->Rotation()) * rotation) : rotation);
}

void Transform::LookAt(const Vector3& target, const Vector3& up) {
    const Vector3 forward = Normalized(target - Position());
    if (forward != Vector3{}) SetRotation(LookRotation(forward, up));
}

// Recurses to the root first, then undoes position, rotation and scale at each level on the way
// down. With position x = 10, no rotation and scale 2, a point at x = 14 in the parent becomes 2.
Vector3 Transform::ToLocalPoint(const Vector3& world) const {
    const Vector3 inParent = _parent ? _parent->ToLocalPoint(world) : world;
    return Unscaled(glm::conjugate(_rotation) * (inParent - _position), _scale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.Get() == _parent) return;
    if (parent && parent->IsWithin(*this)) {
        throw std::invalid_argument("\"" + _object.Name() + "\" cannot become a descendant of itself");
    }
    // World values are read before Link, while the old parent still determines them. Afterwards
    // they are converted against the new parent: a world scale of 6 under a parent of scale 3
    // becomes a local 2.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = WorldScale();

    sceneGraph->Link(_object, parent.Get(), _object.GetScene().Get());
    if (keep == Keep::WorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        SetLocalScale(_parent ? Unscaled(scale, _parent->WorldScale()) : scale);
    }
    sceneGraph->RefreshActivity(_object);
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->_object.Name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // A failed search below one child goes on to its siblings, so with two children named
        // "Body" the one that has a "Hand" is found.
        if (Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
    }
    return {};
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Transform::Invalidate() {
    // Descendants of a stale transform are stale already, so the walk can end here and repeated
    // changes before a read cost little.
    if (_stale) return;
    _stale = true;
    for (Transform* child : _children) child->Invalidate();
}

void Transform::Refresh() const {
    const Matrix4 local = ComposeMatrix(_position, _rotation, _scale);
    // Reading the parent's matrix refreshes the parent first, so a fresh transform never has a
    // stale parent. The version counts rebuilds: three setters followed by one read raise it by
    // one.
    _world = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
    ++_version;
}

}  // namespace Platform
