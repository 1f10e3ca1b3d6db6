#pragma once

#include "ui/core/controls.h"
#include "ui/gamepad/control.h"

namespace Quorvane::Input {

/// An on-screen control that follows the UI's single pointer rather than the gamepad's fingers.
class ScreenControl : public VirtualGamepad::Controls::Control {};

class BaseScreenButton : public ScreenControl, public UI::IPressable {
public:
    BaseScreenButton() { ControlPath = "<Gamepad>/buttonNorth"; }

    void OnDown(const UI::InputPoint&) override { SendValue(1.0f); }
    void OnUp(const UI::InputPoint&) override { SendValue(0.0f); }
};

}  // namespace Quorvane::Input
