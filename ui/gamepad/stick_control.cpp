#include "ui/gamepad/stick_control.h"

#include "foundation/engine_extensions/transform_extensions.h"

using namespace Platform;

namespace Quorvane::VirtualGamepad::Controls {

void StickControl::Describe(Fields<StickControl>& fields) {
    fields.Inherit<Control>();
    fields.Required("Thumb", &StickControl::Thumb);
    fields.Optional("Radius", &StickControl::Radius);
    fields.Optional("DeadRadius", &StickControl::DeadRadius);
}

void StickControl::OnPress(const Vector2& position) {
    const Vector2 offset = position - Position2D();
    Deflect(SquaredLength(offset) < DeadRadius ? Vector2{} : ClampLength(offset, Radius));
}

void StickControl::Deflect(const Vector2& offset) {
    SendValue(offset / Radius);
    TransformExtensions::SetLocalPositionXY(*Thumb, offset.x, offset.y);
}

}  // namespace Quorvane::VirtualGamepad::Controls
