/*
 * Evaluates the watched actions once per update for the real devices, then again for each virtual
 * value that changes something. Virtual values are queued when sent and applied in that order, and
 * each one stays in force until another replaces it.
 */
#include "platform/input/action_system.h"

#include "platform/input/device_state.h"

namespace Platform {
namespace {
Global<ActionSystem> actionSystem;
}

ActionSystem& ActionSystem::Get() { return *actionSystem; }

void ActionSystem::Watch(InputAction& action) {
    if (std::ranges::find(_actions, Ref(&action)) == _actions.end()) _actions.emplace_back(&action);
}

Vector2 ActionSystem::Read(ControlPath control) const {
    const Vector2 real = DeviceState::Get().ControlValue(control.Index());
    const Vector2& onScreen = _virtualValues[control.Index()];
    // On a tie the real control wins.
    return control.Read(SquaredLength(onScreen) > SquaredLength(real) ? onScreen : real);
}

void ActionSystem::Update() {
    std::erase_if(_actions, [](const Ref<InputAction>& action) { return !action || !action->IsEnabled(); });
    EvaluateActions();

    // One by one, so that a press and its release are both heard. What listeners send waits for the next frame.
    const std::size_t count = _sent.size();
    // The entry is copied and reached by index, because a listener may send more and make the
    // queue reallocate.
    for (std::size_t index = 0; index < count; ++index) {
        const auto [control, value] = _sent[index];
        const Vector2 whole = control.Write(value);
        if (std::exchange(_virtualValues[control.Index()], whole) != whole) EvaluateActions();
    }
    _sent.erase(_sent.begin(), _sent.begin() + static_cast<std::ptrdiff_t>(count));
}

void ActionSystem::EvaluateActions() {
    // The size is read anew at each step, so an action that a listener starts to watch is
    // evaluated in the same round.
    for (std::size_t index = 0; index < _actions.size(); ++index) {
        if (InputAction* action = _actions[index].Get()) action->Evaluate();
    }
}

}  // namespace Platform
