#pragma once

#include <optional>

#include "platform/platform.h"

namespace Platform {
class BoxCollider2D;
class Camera;
class Collider2D;
class ToolkitCamera;
}  // namespace Platform

namespace Quorvane::UI {

/// Gives a kind of component shortcuts to its placement, and its cached colliders, camera and extent.
/// It is instantiated for elements and for the gamepad's controls.
template <class Base>
class Placed : public Base {
public:
    Platform::Vector3 Position() const { return this->GetTransform().Position(); }
    void SetPosition(const Platform::Vector3& position) { this->GetTransform().SetPosition(position); }
    Platform::Vector2 Position2D() const { return Platform::XY(Position()); }
    void SetPosition2D(const Platform::Vector2& position) { SetPosition(Platform::WithZ(position, Position().z)); }

    Platform::Vector3 LocalPosition() const { return this->GetTransform().LocalPosition(); }
    void SetLocalPosition(const Platform::Vector3& position) { this->GetTransform().SetLocalPosition(position); }
    Platform::Vector2 LocalPosition2D() const { return Platform::XY(LocalPosition()); }
    void SetLocalPosition2D(const Platform::Vector2& position) {
        SetLocalPosition(Platform::WithZ(position, LocalPosition().z));
    }

    /// Local Euler angles.
    Platform::Vector3 Rotation() const { return this->GetTransform().LocalEulerAngles(); }
    void SetRotation(const Platform::Vector3& degrees) { this->GetTransform().SetLocalEulerAngles(degrees); }

    Platform::Vector3 Scale() const { return this->GetTransform().LocalScale(); }
    void SetScale(const Platform::Vector3& scale) { this->GetTransform().SetLocalScale(scale); }

    Platform::Ref<Platform::Transform> Parent() const { return this->GetTransform().Parent(); }
    void SetParent(Platform::Ref<Platform::Transform> parent) { this->GetTransform().SetParent(parent); }

    Platform::Ref<Platform::ToolkitCamera> UiCamera() const;
    Platform::Ref<Platform::BoxCollider2D> BoxCollider() const;
    Platform::Ref<Platform::Collider2D> Collider() const;

    /// The world box around all that is drawn here and below. Measured once, and again only by `RecalculateBounds`.
    virtual Platform::Bounds Bounds() const;
    Platform::Bounds RecalculateBounds() const;

    virtual Platform::Vector2 Size() const { return Platform::XY(Bounds().size); }
    virtual void SetSize(const Platform::Vector2&) {}
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// The edges in the parent's space.
    virtual float MaxY() const { return LocalPosition().y + Height() / 2.0f; }
    virtual float MinY() const { return LocalPosition().y - Height() / 2.0f; }
    virtual float MaxX() const { return LocalPosition().x + Width() / 2.0f; }
    virtual float MinX() const { return LocalPosition().x - Width() / 2.0f; }

protected:
    /// The UI camera that draws this object's layer; empty while there is none.
    Platform::Ref<Platform::Camera> Camera() const;

    /// Where a screen point lies as seen through `Camera`.
    Platform::Vector2 ScreenToWorld(const Platform::Vector2& point) const;

private:
    mutable std::optional<Platform::Bounds> _bounds;
    mutable Platform::Ref<Platform::BoxCollider2D> _boxCollider;
    mutable Platform::Ref<Platform::Collider2D> _collider;
    mutable Platform::Ref<Platform::Camera> _camera;
    mutable Platform::Ref<Platform::ToolkitCamera> _uiCamera;
};

extern template class Placed<Platform::Component>;

/// The base of widgets, views, list items and the game's units.
class Element : public Placed<Platform::Component> {};

}  // namespace Quorvane::UI
