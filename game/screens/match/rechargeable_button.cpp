/*
 * Draws a radial fill through a shader property, either set at once or moved over time by a tween.
 * Both ways end in ShowFill, which keeps the number and the picture equal.
 */
#include "game/screens/match/rechargeable_button.h"

using namespace Platform;

namespace {
constexpr ShaderProperty Arc1MaterialProperty{"_Value"};
constexpr ShaderProperty StartAngleProperty{"_StartAngle"};
constexpr float StraightUp = 90.0f;  // degrees
}  // namespace

void RechargeableButton::Describe(Fields<RechargeableButton>& fields) {
    fields.Inherit<ButtonControl>();
    fields.Required("_fillTimeSprite", &RechargeableButton::_fillTimeSprite);
}

void RechargeableButton::OnWake() {
    // Set once: the block is a member and keeps the angle each time ShowFill sends it again.
    _block.SetFloat(StartAngleProperty, StraightUp);
    ShowFill(0.0f);
}

void RechargeableButton::SetRechargeTime(float value) {
    _fill.Kill();
    ShowFill(value);
}

void RechargeableButton::ShowFill(float value) {
    rechargeTime = value;
    _block.SetFloat(Arc1MaterialProperty, value);
    _fillTimeSprite->SetPropertyBlock(_block);
}

Tween RechargeableButton::DORechargeFill(float duration, float endValue, Action completed) {
    // Two fills at once would both write the value. The new one goes on from the value reached,
    // such as 0.4.
    _fill.Kill();
    _fill = Tweens::To(
        *this, [this] { return rechargeTime; }, [this](float value) { ShowFill(value); }, endValue, duration);
    return _fill.OnComplete(std::move(completed));
}
