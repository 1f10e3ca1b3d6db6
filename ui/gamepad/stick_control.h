#pragma once

#include "ui/gamepad/control.h"

namespace Quorvane::VirtualGamepad::Controls {

/// Reads the finger's offset from its centre, as a vector within the unit circle.
class StickControl : public Control, public IControl, public IHoldable {
public:
    static void Describe(Platform::Fields<StickControl>& fields);

    StickControl() { ControlPath = "<Gamepad>/leftStick"; }

    void OnDown(const Platform::Vector2&) override {}
    void OnPress(const Platform::Vector2& position) override;
    void OnRelease(const Platform::Vector2&) override { Deflect({}); }
    void OnCancel() override { Deflect({}); }

protected:
    Platform::Ref<Platform::Transform> Thumb;
    float Radius = 1.0f;
    float DeadRadius = 0.0f;  // an offset whose squared length is below this counts as none

private:
    void Deflect(const Platform::Vector2& offset);
};

}  // namespace Quorvane::VirtualGamepad::Controls
