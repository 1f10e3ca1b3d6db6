/*
 * Fades a curtain of two sprites and a text in or out as a single tween. Both directions run
 * through `Fade`, which first snaps the curtain to the opposite opacity and moves it into place,
 * so a fade starts the same way whatever state the last one left. Fading out adds a last step that
 * parks the curtain.
 */
#include "game/screens/startup/scene_transition.h"

#include "ui/extensions/sprite_extensions.h"
#include "ui/extensions/text_extensions.h"

using namespace Platform;

namespace {
constexpr Vector3 InFrontOfViews{0.0f, 0.0f, -20.0f};
}

void SceneTransition::Describe(Fields<SceneTransition>& fields) {
    fields.Required("_background", &SceneTransition::_background);
    fields.Required("_logo", &SceneTransition::_logo);
    fields.Required("_loadingText", &SceneTransition::_loadingText);
}

Tween SceneTransition::FadeIn(float duration, int layer) { return Fade(true, duration, layer); }

Tween SceneTransition::FadeOut(float duration, int layer) {
    return Fade(false, duration, layer).OnComplete([this] {
        SetLocalPosition(WithZ(Quorvane::UI::ParkingPosition, 1.0f));
    });
}

void SceneTransition::SetVisible(bool value) {
    const float alpha = value ? 1.0f : 0.0f;
    SpriteExtensions::SetAlpha(*_background, alpha);
    SpriteExtensions::SetAlpha(*_logo, alpha);
    TextExtensions::SetAlpha(*_loadingText, alpha);
}

Tween SceneTransition::Fade(bool visible, float duration, int layer) {
    GetObject().SetLayerRecursively(layer);
    SetVisible(!visible);
    SetLocalPosition(InFrontOfViews);

    const float alpha = visible ? 1.0f : 0.0f;
    // The joined fades run beside the first one, so the whole sequence takes `duration`, not three
    // times that.
    return Sequence(*this)
        .Append(Tweens::Fade(*_background, alpha, duration))
        .Join(Tweens::Fade(*_logo, alpha, duration))
        .Join(Tweens::Fade(*_loadingText, alpha, duration));
}
