#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// A drop target, on an object with a 2D collider.
class IDragItemHoverable {
public:
    virtual ~IDragItemHoverable() = default;

    virtual void OnHoverEnter() = 0;
    virtual void OnHoverOver() = 0;
    virtual void OnHoverExit() = 0;
};

/// An element that follows the finger, and tells the drop targets under it.
class DragElement : public Element, public IHoldable, public ICancelable {
public:
    Platform::Event<> Down;

    static void Describe(Platform::Fields<DragElement>& fields);

    /// Whether it follows the finger at all.
    virtual bool IsSelected() const { return true; }

    void OnDown(const InputPoint& point) override;
    void OnHold(const InputPoint& point) override;
    void OnRelease(const InputPoint& point) override;
    void OnCancel() override;

protected:
    /// `target` is empty for a drop over nothing.
    virtual void OnDroppedOver(Platform::Ref<IDragItemHoverable> target) = 0;

    /// Where the element goes for a pointer at that world position.
    virtual Platform::Vector3 Move(const Platform::Vector2& pointer) { return Platform::WithZ(pointer, Position().z); }

    float HorizontalDragDetectionOffset = 0.0f;  // world units
    float VerticalDragDetectionOffset = 0.0f;

    bool IsPressed = false;
    Platform::Vector2 TouchPosition;
    Platform::Vector3 TouchPositionOnDown;
    Platform::Vector2 PositionOnDown;

    // Whether the element, and the pointer, have passed the offsets above during this press.
    bool IsHorizontalMoved = false;
    bool IsVerticalMoved = false;
    bool IsHorizontalTouchDragged = false;
    bool IsVerticalTouchDragged = false;

private:
    void DetectDrag();
    void Hover(Platform::Ref<IDragItemHoverable> target);

    Platform::Ref<IDragItemHoverable> _container;
};

/// A drag element that stands for a piece of data.
template <class T>
class DragElementOf : public DragElement {
public:
    const T& Data() const { return _data; }

    void SetData(T data) {
        _data = std::move(data);
        OnSetData(_data);
    }

protected:
    virtual void OnSetData(const T& data) = 0;

private:
    T _data{};
};

}  // namespace Quorvane::UI
