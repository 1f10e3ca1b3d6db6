#pragma once

#include "platform/platform.h"
#include "platform/sprites/sprite_renderer.h"
#include "ui/core/element.h"
#include "ui/lists/recycler.h"

/// Darkens what lies behind a popup, a message box or the busy overlay. It comes from the recycler.
class FadeScreen final : public Quorvane::UI::Element, public Quorvane::UI::IReleasable {
public:
    static constexpr float DefaultInValue = 0.96f;
    static constexpr float DefaultDuration = 0.3f;  // seconds
    static constexpr Platform::Color DefaultInColor{0.1f, 0.16f, 0.27f, 0.0f};
    static constexpr Platform::Color DefaultOutColor = DefaultInColor.WithAlpha(DefaultInValue);

    Platform::Color Color() const { return _screenSprite->Color(); }
    void SetColor(const Platform::Color& color) { _screenSprite->SetColor(color); }

    /// Moves to the origin, and goes from `color` to the alpha `value`.
    Platform::Tween Fade(const Platform::Color& color, float value, float duration, Platform::Action completed = {});
    Platform::Tween Fade(const Platform::Color& color, float value, float duration, int layer,
                         Platform::Action completed = {});

    Platform::Tween Show(const Platform::Vector3& position, int layer, float alpha);
    Platform::Tween Hide(Platform::Action completed = {});

    void OnReleased() override {}

private:
    void OnWake() override { _screenSprite = GetComponent<Platform::SpriteRenderer>(); }

    Platform::Ref<Platform::SpriteRenderer> _screenSprite;
};
