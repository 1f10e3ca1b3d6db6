#pragma once

#include <array>
#include <vector>

#include "platform/input/input_action.h"

namespace Platform {

/// Drives the enabled actions from the real devices and from the virtual ones that on-screen controls write to.
/// Internal to the input module.
class ActionSystem {
public:
    static ActionSystem& Get();

    void Watch(InputAction& action);
    void SendVirtual(ControlPath control, const Vector2& value) { _sent.emplace_back(control, value); }

    /// The real control or its virtual twin, whichever is pushed further.
    Vector2 Read(ControlPath control) const;

    void Update();

private:
    void EvaluateActions();

    std::vector<Ref<InputAction>> _actions;
    std::vector<std::pair<ControlPath, Vector2>> _sent;
    std::array<Vector2, ControlPath::ControlCount> _virtualValues;
};

}  // namespace Platform
