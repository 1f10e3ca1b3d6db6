/*
 * Sends an on-screen control's value to ActionSystem as a virtual control, and remembers the one
 * it holds away from zero so that it can be let go later.
 */
#include "platform/input/on_screen_control.h"

#include "platform/input/action_system.h"

namespace Platform {

void OnScreenControl::SendValue(const Vector2& value) {
    if (!IsActiveAndEnabled() || GetControlPath().empty()) return;
    const ControlPath control = ControlPath::Parse(GetControlPath());
    // The path may have changed during a push; the old control would otherwise stay pushed.
    if (_pushed && _pushed->Index() != control.Index()) ActionSystem::Get().SendVirtual(*_pushed, {});
    ActionSystem::Get().SendVirtual(control, value);
    _pushed = value == Vector2() ? std::nullopt : std::optional(control);
}

void OnScreenControl::OnDisable() {
    if (_pushed) ActionSystem::Get().SendVirtual(*_pushed, {});
    _pushed.reset();
}

}  // namespace Platform
