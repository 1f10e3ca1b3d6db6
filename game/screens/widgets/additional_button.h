#pragma once

#include "platform/platform.h"
#include "ui/gamepad/control.h"

/// A button of the on-screen gamepad, which a second finger can press while the first steers.
class AdditionalButton : public Platform::Component,
                         public Quorvane::VirtualGamepad::IControl,
                         public Quorvane::VirtualGamepad::IClickable,
                         public Quorvane::VirtualGamepad::IPressable {
public:
    Platform::Event<> Click;

    void OnCancel() override {}
    void OnClick() override { Click.Raise(); }
    void OnDown(const Platform::Vector2&) override {}
    void OnUp(const Platform::Vector2&) override {}
};
