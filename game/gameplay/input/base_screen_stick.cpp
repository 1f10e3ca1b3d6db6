/*
 * Drives a stick whose base jumps to the finger, follows it when it strays, and returns to its
 * resting place on release. OnDown places the base, OnHold splits the finger's distance from it
 * between knob and base and sends the value, and OnRelease centres the knob and sends zero. Rest
 * serves both the start and the release, so the stick looks the same before and after a touch.
 */
#include "game/gameplay/input/base_screen_stick.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "game/gameplay/input/floating_base.h"

namespace Quorvane::Input {

using namespace Platform;
using TransformExtensions::SetLocalPositionXY;

void BaseScreenStick::Describe(Fields<BaseScreenStick>& fields) {
    fields.Inherit<ScreenControl>();
    fields.Optional("MovementRange", &BaseScreenStick::_movementRange);
    fields.Optional("HorizontalLock", &BaseScreenStick::_horizontalLock);
    fields.Optional("VerticalLock", &BaseScreenStick::_verticalLock);
    fields.Required("_stickView", &BaseScreenStick::_stickView);
    fields.Required("Handle", &BaseScreenStick::_handle);
    fields.Optional("DirectionArrow", &BaseScreenStick::_directionArrow);
    fields.Optional("_stickViewInactiveOffset", &BaseScreenStick::_stickViewInactiveOffset);
}

Vector2 BaseScreenStick::GetStickStayPosition() const {
    const FloatingBase base(*_stickView, *Camera());
    return {base.cameraBounds.center.x, base.RestingY()};
}

void BaseScreenStick::Rest() {
    PointArrow({});
    _stickView->SetLocalPosition(WithZ(GetStickStayPosition() + _stickViewInactiveOffset, 0.0f));
}

void BaseScreenStick::OnDown(const UI::InputPoint& point) {
    const Vector2 finger = ScreenToWorld(point.Position);
    SetLocalPositionXY(*_stickView, finger.x, finger.y);
}

void BaseScreenStick::OnHold(const UI::InputPoint& point) {
    const Vector2 pull = ScreenToWorld(point.Position) - XY(_stickView->Position());
    const Vector2 reach = ClampLength(pull, _movementRange);
    // A locked axis keeps the knob at 0, so the whole pull along it goes to the base below.
    const Vector2 knob(_horizontalLock ? 0.0f : reach.x, _verticalLock ? 0.0f : reach.y);
    const Vector2 value = FloatingBase::Deflection(knob, _movementRange);

    SetLocalPositionXY(*_handle, knob.x, knob.y);
    PointArrow(value);
    // The base takes up what the knob could not. With a range of 2 and a pull of (3, 0), the knob
    // stands at (2, 0), the value is (1, 0) and the base moves by 1.
    _stickView->SetPosition(_stickView->Position() + WithZ(pull - knob, 0.0f));
    SendValue(value);
}

void BaseScreenStick::OnRelease(const UI::InputPoint&) {
    SetLocalPositionXY(*_handle, 0.0f, 0.0f);
    SendValue(Vector2());
    Rest();
}

void BaseScreenStick::PointArrow(const Vector2& value) {
    if (!_directionArrow) return;
    // An exact comparison is enough, as Deflection turns tiny offsets into exactly 0.
    const bool isDeflected = value != Vector2();
    _directionArrow->SetLocalScale(Vector3(isDeflected ? 1.0f : 0.0f));
    // With x as the first argument the angle counts from the upward axis: (0, 1) gives 0 degrees
    // and (1, 0) gives 90.
    if (isDeflected) _directionArrow->SetEulerAngles({0.0f, 180.0f, std::atan2(value.x, value.y) * RadiansToDegrees});
}

}  // namespace Quorvane::Input
