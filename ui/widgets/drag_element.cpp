/*
 * Moves an element with the pointer and tracks the drop target beneath it. A press records where
 * pointer and element started; each hold then moves the element, updates the drag flags and looks
 * up the target at the element's new place, and release hands that target to OnDroppedOver.
 * `_container` carries the target between these calls, and only Hover changes it.
 */
#include "ui/widgets/drag_element.h"

#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

Ref<IDragItemHoverable> TargetAt(const Vector2& point) {
    std::array<Ref<Collider2D>, 32> colliders;
    const int count = Physics2D::OverlapPoint(point, LayerMask::Everything(), colliders);
    for (const Ref<Collider2D>& collider : std::span(colliders).first(count)) {
        // Colliders without a target are passed over, so one lying above a target, such as the
        // dragged element's own, does not hide it.
        if (const auto target = collider->GetComponent<IDragItemHoverable>()) return target;
    }
    return {};
}

}  // namespace

void DragElement::Describe(Fields<DragElement>& fields) {
    fields.Optional("HorizontalDragDetectionOffset", &DragElement::HorizontalDragDetectionOffset);
    fields.Optional("VerticalDragDetectionOffset", &DragElement::VerticalDragDetectionOffset);
}

void DragElement::OnDown(const InputPoint& point) {
    IsPressed = true;
    TouchPositionOnDown = Camera()->ScreenToWorldPoint(point.Position);
    TouchPosition = XY(TouchPositionOnDown);
    PositionOnDown = Position2D();
    IsHorizontalMoved = IsVerticalMoved = IsHorizontalTouchDragged = IsVerticalTouchDragged = false;
    Down.Raise();
}

void DragElement::OnHold(const InputPoint& point) {
    IsPressed = true;
    TouchPosition = ScreenToWorld(point.Position);
    if (!IsSelected()) return;
    SetPosition(Move(TouchPosition));
    DetectDrag();
    // The lookup uses the element's position after Move, not the pointer's, so an override of Move
    // that shifts the element also shifts which target is found.
    Hover(TargetAt(Position2D()));
    if (_container) _container->OnHoverOver();
}

void DragElement::OnRelease(const InputPoint&) {
    if (!std::exchange(IsPressed, false)) return;  // the release that follows a cancel drops nothing
    // Must come before Hover({}), which empties `_container`; the other way round every drop would
    // be over nothing.
    OnDroppedOver(_container);
    Hover({});
}

void DragElement::OnCancel() {
    IsPressed = false;
    Hover({});
}

void DragElement::DetectDrag() {
    const Vector2 dragged = glm::abs(TouchPosition - XY(TouchPositionOnDown));
    const Vector2 moved = glm::abs(Position2D() - PositionOnDown);
    // Once set, a flag stays set for the rest of the press, even if the pointer comes back. The
    // comparison is strict, so at an offset of 0 a still pointer is no drag.
    IsHorizontalTouchDragged |= dragged.x > HorizontalDragDetectionOffset;
    IsVerticalTouchDragged |= dragged.y > VerticalDragDetectionOffset;
    IsHorizontalMoved |= moved.x > HorizontalDragDetectionOffset;
    IsVerticalMoved |= moved.y > VerticalDragDetectionOffset;
}

void DragElement::Hover(Ref<IDragItemHoverable> target) {
    if (target == _container) return;
    if (const auto previous = std::exchange(_container, target)) previous->OnHoverExit();
    if (target) target->OnHoverEnter();
}

}  // namespace Quorvane::UI
