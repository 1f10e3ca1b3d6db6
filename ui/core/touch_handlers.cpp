/*
 * Routes the down, press and up steps of a gesture to the touched control, with one handler per
 * capability, and separately tracks the controls under the mouse. OnDown comes first, since it
 * takes the control from the data and the later steps do nothing without one. A control may reset
 * its handler during a call, so state is changed before the call or tested again after it.
 */
#include "ui/core/touch_handlers.h"

#include <utility>

#include "ui/core/config.h"

using namespace Platform;

namespace Quorvane::UI::Core {

void ClickableHandler::OnDown(const InputData& data) {
    if (!_control) _control = data.Control.As<IClickable>();
    _positionOnDown = ControlExtensions::GetPosition(*_control);
    _frame = data.Point.Frame;
}

void ClickableHandler::OnPress(const InputData&) {
    if (!_control) return;
    const Vector3 moved = glm::abs(ControlExtensions::GetPosition(*_control) - _positionOnDown);
    // Until a reset the flags only switch on: a control that moves 0.6 units sideways and comes
    // back still gets no click.
    _isHorizontalTouchDragged |= moved.x > HorizontalDragDetectionOffset;
    _isVerticalTouchDragged |= moved.y > VerticalDragDetectionOffset;
}

void ClickableHandler::OnUp(const InputData& data) {
    if (!_control || data.Control != _control || IsTouchDragged()) return;
    if (data.Point.Frame != _frame || Config::AllowOneFrameClick()) _control->OnClick();
}

void PressableHandler::OnDown(const InputData& data) {
    if (_control) return;
    _control = _currentControl = data.Control.As<IPressable>();
    _control->OnDown(data.Point);
}

void PressableHandler::OnPress(const InputData& data) {
    if (data.Control != _currentControl) OnUp(data);
    // The OnUp above may have reset this handler, so _control is tested again. Coming back to the
    // pressed control is a new down; other controls get nothing.
    if (_control && data.Control == _control && !_currentControl) {
        _currentControl = _control;
        _control->OnDown(data.Point);
    }
}

void PressableHandler::OnUp(const InputData& data) {
    // Emptied before the call, so that a second up finds nothing to release.
    if (const Ref<IPressable> pressed = std::exchange(_currentControl, {})) pressed->OnUp(data.Point);
}

void HoldableHandler::OnDown(const InputData& data) {
    if (!_control) _control = data.Control.As<IHoldable>();
    _control->OnDown(data.Point);
}

void HoldableHandler::OnPress(const InputData& data) {
    if (_control) _control->OnHold(data.Point);
}

void HoldableHandler::OnUp(const InputData& data) {
    if (_control) _control->OnRelease(data.Point);
}

void InputHoverHandler::Handle(const RawHoverInputData& data) {
    const Vector2 position = XY(data.InputHover.InputPoint.WorldPosition);
    for (const Ref<IControl>& control : data.Controls) {
        if (const auto scrollable = control.As<IScrollable>()) scrollable->OnScroll(data.InputHover.ScrollDelta);
        const auto hoverable = control.As<IHoverable>();
        if (!hoverable) continue;
        if (std::ranges::find(_hoverableHandlers, hoverable) == _hoverableHandlers.end()) {
            _hoverableHandlers.push_back(hoverable);
            hoverable->OnHoverEnter(position);
        }
        hoverable->OnHoverOver(position);
    }
    // Exits come after the enters of the same step. Null entries are dropped without a call.
    std::erase_if(_hoverableHandlers, [&](const Ref<IHoverable>& hovered) {
        if (!hovered) return true;
        if (data.Controls.Contains(hovered)) return false;
        Log::Guarded([&] { hovered->OnHoverExit(); });
        return true;
    });
}

}  // namespace Quorvane::UI::Core
