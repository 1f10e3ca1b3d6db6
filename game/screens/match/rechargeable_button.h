#pragma once

#include "platform/sprites/sprite_renderer.h"
#include "ui/gamepad/button_control.h"

/// A button of the on-screen gamepad with a radial fill.
class RechargeableButton final : public Quorvane::VirtualGamepad::Controls::ButtonControl {
public:
    static void Describe(Platform::Fields<RechargeableButton>& fields);

    /// The filled share, from 0 to 1. Setting it ends a running fill.
    float RechargeTime() const { return rechargeTime; }
    void SetRechargeTime(float value);

    /// Takes the place of a running fill.
    Platform::Tween DORechargeFill(float duration, float endValue, Platform::Action completed = {});

private:
    void OnWake() override;
    void ShowFill(float value);

    Platform::Ref<Platform::SpriteRenderer> _fillTimeSprite;

    float rechargeTime = 0.0f;
    Platform::PropertyBlock _block;
    Platform::Tween _fill;
};
