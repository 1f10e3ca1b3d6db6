/*
 * Sets up the dimmer's starting state at once and hands back the tween, so a caller can await it;
 * `Hide` starts from whatever is on screen.
 */
#include "game/screens/bases/fade_screen.h"

using namespace Platform;

Tween FadeScreen::Fade(const Platform::Color& color, float value, float duration, Action completed) {
    SetColor(color);
    SetPosition({});
    return Tweens::Fade(*this, value, duration).OnComplete(std::move(completed));
}

Tween FadeScreen::Fade(const Platform::Color& color, float value, float duration, int layer, Action completed) {
    GetObject().SetLayer(layer);
    return Fade(color, value, duration, std::move(completed));
}

Tween FadeScreen::Show(const Vector3& position, int layer, float alpha) {
    SetPosition(position);
    GetObject().SetLayer(layer);
    // The default colour has alpha 0, so the tint starts invisible and changes only the alpha.
    SetColor(DefaultInColor);
    return Tweens::Tint(*this, DefaultInColor.WithAlpha(alpha), DefaultDuration);
}

Tween FadeScreen::Hide(Action completed) {
    return Tweens::Fade(*this, 0.0f, DefaultDuration).OnComplete(std::move(completed));
}
