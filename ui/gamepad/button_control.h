/*
 * Sends a button's value from the finger callbacks: 1 on a down, and 0 on an up, a release or a
 * cancel.
 */
#pragma once

#include "ui/gamepad/control.h"

namespace Quorvane::VirtualGamepad::Controls {

/// Reads 1 while its finger is on it, and 0 otherwise.
class ButtonControl : public Control, public IControl, public IHoldable, public IPressable, public IClickable {
public:
    // Overrides the down of both IPressable and IHoldable, so one touch that reaches both
    // interfaces sends 1 twice.
    void OnDown(const Platform::Vector2&) override { SendValue(1.0f); }
    void OnPress(const Platform::Vector2&) final {}
    void OnUp(const Platform::Vector2&) override { SendValue(0.0f); }
    void OnRelease(const Platform::Vector2&) override { SendValue(0.0f); }
    void OnCancel() override { SendValue(0.0f); }
    void OnClick() override {}
};

}  // namespace Quorvane::VirtualGamepad::Controls
