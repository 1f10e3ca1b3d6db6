/*
 * Maps a held pointer to a value along the slider's axis, and a value back to a handle position.
 * SetValue lets the subclass filter the value before it is stored and raised.
 */
#include "ui/widgets/base_slider.h"

#include "ui/widgets/handle.h"

using namespace Platform;

namespace Quorvane::UI {

void BaseSlider::Describe(Fields<BaseSlider>& fields) {
    fields.Optional("Type", &BaseSlider::Type);
    fields.Optional("Handle", &BaseSlider::Handle);
    fields.Optional("_value", &BaseSlider::_value);
}

void BaseSlider::SetValue(float value) {
    _value = ValueOnChange(value);
    Changed.Raise(_value);
}

Vector2 BaseSlider::HandleOffset() const { return Handle ? Handle->TouchOffset() : Vector2{}; }

void BaseSlider::UpdateBounds() { _bounds = {Position(), WithZ(ActiveSize() * XY(GetTransform().WorldScale()), 0.0f)}; }

void BaseSlider::OnHold(const InputPoint& point) {
    UpdateBounds();
    // Taking off the grab offset keeps the handle from jumping its centre to the pointer.
    const Vector2 fromCentre = ScreenToWorld(point.Position) - HandleOffset() - Position2D();
    const Vector3 unturned = AngleAxis(-GetTransform().EulerAngles().z, Axis::Forward) * WithZ(fromCentre, 0.0f);
    const float half = _bounds.Extents()[AxisIndex()];
    // With half at 2, a pointer 1 from the centre gives 0.75.
    SetValue(InverseLerp(-half, half, unturned[AxisIndex()]));
}

void BaseSlider::PlaceHandle(float value) {
    Vector3 position = Handle->LocalPosition();
    // The reverse, in local units: 0.75 on a track of 200 lands at 50.
    position[AxisIndex()] = ActiveSize()[AxisIndex()] * (value - 0.5f);
    Handle->SetLocalPosition(position);
}

}  // namespace Quorvane::UI
