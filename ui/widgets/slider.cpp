/*
 * Turns a value from 0 to 1 into a handle position and a progress sprite's length. ValueOnChange
 * clamps and snaps the value before UpdateElements shows it, and returns the result.
 */
#include "ui/widgets/slider.h"

#include "platform/physics/collider_2d.h"

using namespace Platform;

namespace Quorvane::UI {

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<BaseSlider>();
    fields.Optional("ProgressSprite", &Slider::ProgressSprite);
    fields.Optional("_anchorsCount", &Slider::_anchorsCount);
}

void Slider::OnWake() {
    // Must be read before UpdateElements, which scales this full size; scaling the current size
    // instead would shrink the sprite further with each change.
    if (ProgressSprite) _originDimensions = ProgressSprite->Dimensions();
    UpdateElements(Value());
}

Vector2 Slider::ActiveSize() const { return BoxCollider()->Size(); }

float Slider::GetNearestAnchor(float value) const {
    if (_anchorsCount == 0) return value;
    // Counted in steps, so that rounding cannot put the quotient and the remainder on different sides of one.
    const float steps = value * static_cast<float>(_anchorsCount);
    const float whole = std::trunc(steps);
    // With 4 anchors, 0.4 is 1.6 steps and goes up to 0.5, while 0.375 is exactly 1.5 steps and
    // goes down to 0.25.
    return (steps - whole > 0.5f ? whole + 1.0f : whole) / static_cast<float>(_anchorsCount);
}

float Slider::ValueOnChange(float value) {
    value = GetNearestAnchor(Clamp01(value));
    UpdateElements(value);
    return value;
}

void Slider::UpdateElements(float value) {
    PlaceHandle(value);
    if (!ProgressSprite || !ProgressSprite->GetSprite()) return;
    Vector2 dimensions = _originDimensions;
    dimensions[AxisIndex()] *= value;
    ProgressSprite->SetDimensions(dimensions);
}

}  // namespace Quorvane::UI
