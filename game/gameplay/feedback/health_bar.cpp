/*
 * Draws health as the width of a sprite and shrinks the bar away at death. SetValue and SetDamage
 * are independent: one moves the fill, the other only pops a number. Show and Hide share one tween
 * handle, so the latest call wins.
 */
#include "game/gameplay/feedback/health_bar.h"

#include "game/gameplay/feedback/fly_text_indicator.h"
#include "game/gameplay/level/pools.h"
#include "ui/extensions/tween_extensions.h"

namespace Ravelmark::Gameplay::UI {

using namespace Platform;

namespace {

constexpr float HideTime = 0.35f;

}  // namespace

void HealthBar::SetValue(const Health& health) {
    Transform& fill = _progress->GetTransform();
    // 30 of 40 gives 0.75; a maximum of zero gives an empty bar in place of a division by zero.
    const float share = health.Max() > 0 ? float(health.Value()) / float(health.Max()) : 0.0f;
    fill.SetLocalScale({share, fill.LocalScale().y, 1.0f});
    // Health above zero doesn't bring a hidden bar back; that takes a call to Show.
    if (health.IsDead()) Hide();
}

void HealthBar::Show() {
    // Otherwise a running hide would shrink the bar again right after the reset.
    _hideTweener.Kill();
    GetTransform().SetLocalScale(Vector3(1.0f));
}

void HealthBar::Hide() {
    _hideTweener.Kill();
    _hideTweener = ScaleTweenExtensions::DOScaleXY(GetTransform(), 0.0f, HideTime);
}

void HealthBar::SetDamage(const Damage& damage) {
    const auto indicator =
        Quorvane::ObjectPool::UIElements::GetShared<FlyTextIndicator>(UIElement::HealthTextIndicator);
    // With no indicator to be had, the number is simply dropped.
    if (indicator) indicator->Show(GetTransform().Position(), GetTransform().Rotation(), damage);
}

void HealthBarWithText::Describe(Fields<HealthBarWithText>& fields) {
    fields.Inherit<HealthBar>();
    fields.Required("_text", &HealthBarWithText::_text);
}

void HealthBarWithText::SetValue(const Health& health) {
    HealthBar::SetValue(health);
    _text->SetValue(health.ToShortString());
}

}  // namespace Ravelmark::Gameplay::UI
