#pragma once

#include <span>

#include "platform/scene/component.h"

namespace Platform {

/// A flat shape in its object's xy plane that can be found under a point. It collides with nothing.
class Collider2D : public Component {
public:
    static void Describe(Fields<Collider2D>& fields) { fields.Optional("offset", &Collider2D::_offset); }

    const Vector2& Offset() const { return _offset; }
    void SetOffset(const Vector2& offset) { _offset = offset; }

    /// In world space, at the object's z.
    Bounds GetBounds() const;
    bool Contains(const Vector2& worldPoint) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual Vector2 LocalSize() const = 0;
    virtual bool ContainsLocal(const Vector2& fromCenter) const = 0;

    Vector2 _offset;
};

class BoxCollider2D final : public Collider2D {
public:
    static void Describe(Fields<BoxCollider2D>& fields) {
        fields.Inherit<Collider2D>();
        fields.Optional("size", &BoxCollider2D::_size);
    }

    const Vector2& Size() const { return _size; }
    void SetSize(const Vector2& size) { _size = size; }

private:
    Vector2 LocalSize() const override { return _size; }
    bool ContainsLocal(const Vector2& fromCenter) const override;

    Vector2 _size{1.0f};
};

class CircleCollider2D final : public Collider2D {
public:
    static void Describe(Fields<CircleCollider2D>& fields) {
        fields.Inherit<Collider2D>();
        fields.Optional("radius", &CircleCollider2D::_radius);
    }

private:
    Vector2 LocalSize() const override { return Vector2(2.0f * _radius); }
    bool ContainsLocal(const Vector2& fromCenter) const override { return Length(fromCenter) <= _radius; }

    float _radius = 0.5f;
};

namespace Physics2D {

/// Fills the buffer with the enabled colliders under a world point, by increasing z, and returns their number.
/// Of more than fit, the nearest are kept; equals come in order of creation.
int OverlapPoint(const Vector2& point, LayerMask mask, std::span<Ref<Collider2D>> found);
/// The nearest of them.
Ref<Collider2D> OverlapPoint(const Vector2& point, LayerMask mask);

}  // namespace Physics2D
}  // namespace Platform
