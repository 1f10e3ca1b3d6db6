#pragma once

#include "game/gameplay/combat/health.h"
#include "game/gameplay/feedback/billboard.h"
#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"

namespace Quorvane::UI {
class Text;
}

namespace Ravelmark::Gameplay::UI {

/// The bar over a unit or a chest, from which the damage numbers pop.
class HealthBar : public Billboard {
public:
    static void Describe(Platform::Fields<HealthBar>& fields) {
        fields.Inherit<Billboard>();
        fields.Required("_progress", &HealthBar::_progress);
    }

    /// Hides the bar when no health is left.
    virtual void SetValue(const Health& health);
    /// At full size at once, also while it is shrinking away.
    void Show();
    void Hide();
    void SetDamage(const Damage& damage);

private:
    Platform::Ref<Platform::SpriteRenderer> _progress;

    Platform::Tween _hideTweener;
};

class HealthBarWithText final : public HealthBar {
public:
    static void Describe(Platform::Fields<HealthBarWithText>& fields);

    void SetValue(const Health& health) override;

private:
    Platform::Ref<Quorvane::UI::Text> _text;
};

}  // namespace Ravelmark::Gameplay::UI
