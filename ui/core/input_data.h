#pragma once

#include "ui/core/raycast_result.h"

namespace Quorvane::UI {

/// One step of a gesture, for the handler of one control.
struct InputData {
    Platform::Ref<IControl> Control;  // empty once the pointer is no longer over it
    InputPoint Point;
};

/// One sample of the pointer, with all that lies under it.
struct RawInputData {
    ControlSet Controls;
    InputPoint Point;
};

struct InputHover {
    UI::InputPoint InputPoint;
    Platform::Vector2 ScrollDelta;
};

struct RawHoverInputData {
    ControlSet Controls;
    UI::InputHover InputHover;
};

}  // namespace Quorvane::UI
