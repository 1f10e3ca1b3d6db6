#pragma once

#include <string_view>

#include "platform/core/maths.h"
#include "platform/input/key.h"

namespace Platform {

enum class DeviceKind { Keyboard, Gamepad };

enum class PadControl {
    LeftStick,
    RightStick,
    ButtonSouth,
    ButtonEast,
    ButtonWest,
    ButtonNorth,
    LeftShoulder,
    RightShoulder,
    Start,
    Select,
};

/// Names a control of a device: "<Keyboard>/space", "<Gamepad>/buttonNorth", "<Gamepad>/leftStick", or one direction
/// of a stick, "<Gamepad>/leftStick/up". Every control's value is a vector; one that is a number has it in x.
class ControlPath {
public:
    static constexpr int ControlCount = KeyCount + static_cast<int>(PadControl::Select) + 1;

    /// Throws `std::invalid_argument` for a path that names no control.
    static ControlPath Parse(std::string_view path);

    explicit ControlPath(Key key) : _index(static_cast<int>(key)) {}
    explicit ControlPath(PadControl control) : _index(KeyCount + static_cast<int>(control)) {}

    DeviceKind Device() const { return _index < KeyCount ? DeviceKind::Keyboard : DeviceKind::Gamepad; }

    /// Of the whole control, below `ControlCount`.
    int Index() const { return _index; }

    /// What this path reads of the whole control's value.
    Vector2 Read(const Vector2& whole) const;

    /// The whole control's value at which this path reads `value`.
    Vector2 Write(const Vector2& value) const;

private:
    int _index;
    Vector2 _direction;  // zero for the whole control
};

}  // namespace Platform
