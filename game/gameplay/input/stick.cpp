/*
 * Moves the stick's base to a touch, keeps the knob within Radius of it and sends the knob's
 * offset as the value. _isHeld is set by OnDown and cleared by Rest, which both ways of ending a
 * touch call.
 */
#include "game/gameplay/input/stick.h"

#include "foundation/engine_extensions/screen_utility.h"
#include "foundation/engine_extensions/transform_extensions.h"
#include "game/gameplay/input/floating_base.h"

using namespace Platform;
using Quorvane::Input::FloatingBase;
using Quorvane::TransformExtensions::SetLocalPositionXY;

Vector2 Stick::GetStickStayPosition() const {
    const FloatingBase base(*_stickView, *Camera());
    return Vector2(base.cameraBounds.Min().x, base.RestingY()) - LocalPosition2D();
}

void Stick::OnStart() {
    Rest();
    Quorvane::ScreenUtility::ResolutionChanged->Subscribe(this, [this](const Resolution&) {
        // A base in use stays under the finger; its release measures the resting place anew.
        if (!_isHeld) Rest();
    });
}

void Stick::Rest() {
    _isHeld = false;
    _stickView->SetLocalPosition(WithZ(GetStickStayPosition() + _stickViewInactiveOffset, 0.0f));
}

void Stick::OnDown(const Vector2& position) {
    _isHeld = true;
    SetLocalPositionXY(*_stickView, position.x, position.y);
}

void Stick::OnPress(const Vector2& position) {
    // The base stays put when the finger goes past Radius, unlike that of BaseScreenStick.
    const Vector2 knob = ClampLength(position - XY(_stickView->Position()), Radius);
    SetLocalPositionXY(*Thumb, knob.x, knob.y);
    SendValue(FloatingBase::Deflection(knob, Radius));
}

void Stick::OnRelease(const Vector2& position) {
    StickControl::OnRelease(position);
    Rest();
}

void Stick::OnCancel() {
    StickControl::OnCancel();
    Rest();
}
