#pragma once

#include "platform/input/on_screen_control.h"
#include "ui/core/element.h"

extern template class Quorvane::UI::Placed<Platform::OnScreenControl>;

/// Positions here are in the world space of the gamepad's camera.
namespace Quorvane::VirtualGamepad {

/// A component that a finger of the gamepad can hold.
class IControl {
public:
    virtual ~IControl() = default;
    virtual void OnCancel() = 0;
};

/// Down while the finger is on the control: sliding off is an up, and sliding back another down.
class IPressable {
public:
    virtual ~IPressable() = default;
    virtual void OnDown(const Platform::Vector2& position) = 0;
    virtual void OnUp(const Platform::Vector2& position) = 0;
};

/// Follows the finger until it is lifted, wherever it goes.
class IHoldable {
public:
    virtual ~IHoldable() = default;
    virtual void OnDown(const Platform::Vector2& position) = 0;
    virtual void OnPress(const Platform::Vector2& position) = 0;
    virtual void OnRelease(const Platform::Vector2& position) = 0;
};

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

namespace Controls {

/// Something on the screen that stands in for a control of a real device.
class Control : public UI::Placed<Platform::OnScreenControl> {
public:
    static void Describe(Platform::Fields<Control>& fields) { fields.Optional("ControlPath", &Control::ControlPath); }

    const std::string& GetControlPath() const override { return ControlPath; }
    void SetControlPath(std::string path) override { ControlPath = std::move(path); }

protected:
    std::string ControlPath;
};

}  // namespace Controls
}  // namespace Quorvane::VirtualGamepad
