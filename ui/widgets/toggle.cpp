/*
 * Implements a switch that flips on a tap or takes the side its knob was dragged to. A press
 * stores where knob and pointer are, each hold slides the knob by the pointer's travel, and
 * release decides the value.
 */
#include "ui/widgets/toggle.h"

#include "foundation/engine_extensions/behaviour_extensions.h"
#include "platform/physics/collider_2d.h"
#include "platform/sprites/toolkit_sprite.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {
constexpr float DragDistance = 0.5f;  // world units from which a press is no tap
}

void ToggleIndicator::Describe(Fields<ToggleIndicator>& fields) {
    fields.Optional("SizeX", &ToggleIndicator::SizeX);
    fields.Optional("_onStateSpriteName", &ToggleIndicator::_onStateSpriteName);
    fields.Optional("_offStateSpriteName", &ToggleIndicator::_offStateSpriteName);
}

void ToggleIndicator::MoveTo(float x) {
    BehaviourExtensions::SetLocalPositionX(*this, x);
    // The sprite changes only if both names are set.
    if (_onStateSpriteName.empty() || _offStateSpriteName.empty()) return;
    GetComponent<ToolkitSprite>()->SetSprite(x >= 0.0f ? _onStateSpriteName : _offStateSpriteName);
}

void ToggleIndicator::SetPosition(const Toggle& toggle, float x) {
    BehaviourExtensions::SetLocalPositionX(*this, std::max(std::min(x, toggle.RightBorder()), toggle.LeftBorder()));
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Required("Indicator", &Toggle::Indicator);
    fields.Optional("_value", &Toggle::_value);
}

// Local 0 is the middle: a collider 4 wide and a knob 1 wide give borders at 1.5 and -1.5.
float Toggle::RightBorder() const { return (BoxCollider()->GetBounds().size.x - Indicator->SizeX) / 2.0f; }

void Toggle::SetValue(bool value) {
    // Stored first, since RestIndicator reads it to choose the side.
    _value = value;
    RestIndicator();
    Changed.Raise(value);
}

void Toggle::OnDown(const InputPoint& point) {
    _isTouchDragged = false;
    _indicatorPositionOnTouch = Indicator->LocalPosition2D();
    _touchDownPosition = _touchPosition = ScreenToWorld(point.Position);
}

void Toggle::OnHold(const InputPoint& point) {
    _isTouchDragged |= std::abs(_touchPosition.x - _touchDownPosition.x) > DragDistance;
    _touchPosition = ScreenToWorld(point.Position);
    // Adding the travel to the knob's starting place keeps it from jumping to the pointer: from
    // -1.5, a travel of 1 leads to -0.5.
    Indicator->SetPosition(*this, _indicatorPositionOnTouch.x + _touchPosition.x - _touchDownPosition.x);
}

void Toggle::OnRelease(const InputPoint&) {
    const bool value = _isTouchDragged ? Indicator->LocalPosition().x >= 0.0f : !_value;
    // A knob dragged but left on its old side is only put back to rest, and Changed is not raised.
    value == _value ? RestIndicator() : SetValue(value);
}

}  // namespace Quorvane::UI
