/*
 * Animates the opening and closing of popups and message boxes. Opening collects the sprites and
 * texts, hides and shrinks the view, moves it on screen and then plays scale steps with a fade,
 * while the dimmer starts alongside. `PopOut` does the reverse and returns the tween, which the
 * derived classes await before they move the view away. `SetAlpha` and `JoinFades` work on the
 * lists that `CollectGraphics` filled last.
 */
#include "game/screens/bases/animated_view.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/sounds.h"
#include "ui/extensions/sprite_extensions.h"
#include "ui/extensions/text_extensions.h"
#include "ui/extensions/tween_extensions.h"

using namespace Platform;
using namespace Quorvane;

namespace {

constexpr float OpeningScale = 0.45f;
constexpr float OvershootScale = 1.03f;
constexpr float ReboundScale = 0.99f;
constexpr float ClosedScale = 0.67f;
constexpr float OpeningDelay = 0.13f;  // gives the dimmer a head start

}  // namespace

template <class Base>
void AnimatedView<Base>::ResetContainerScale() {
    TransformExtensions::SetLocalScaleXY(*_container, 1.0f, 1.0f);
}

template <class Base>
void AnimatedView<Base>::PlayAnimationOpen(Ref<UI::View>) {
    CollectGraphics();
    SoundManager::PlaySound(Sounds::UI::Window_app());
    // Transparent and small before it moves on screen, so that the view does not flash up at full
    // size.
    SetAlpha(0.0f);
    TransformExtensions::SetLocalScaleXY(*_container, OpeningScale, OpeningScale);
    this->MoveOnScreen();

    Sequence sequence(*this);
    // The three scale steps last 0.189 + 0.162 + 0.135 = 0.486 seconds, after the delay. The fade
    // is shorter than the first step, so the view is opaque before it rebounds.
    sequence.Append(ScaleTo(OvershootScale, 0.189f, Ease::OutSine));
    JoinFades(sequence, 1.0f, 0.155f, Ease::Linear);
    sequence.Append(ScaleTo(ReboundScale, 0.162f, Ease::InOutSine));
    sequence.Append(ScaleTo(1.0f, 0.135f, Ease::InOutSine));
    sequence.SetDelay(OpeningDelay).OnComplete([this] { this->CompleteAnimationOpen(); });

    this->Dim();
}

template <class Base>
Tween AnimatedView<Base>::PopOut() {
    // Collected afresh, since children may have come or gone while the view was open.
    CollectGraphics();
    Sequence sequence(*this);
    sequence.Append(ScaleTo(OvershootScale, 0.108f, Ease::InSine));
    sequence.Append(ScaleTo(ClosedScale, 0.135f, Ease::InSine));
    // Joined to the shrinking step, not to the swelling one before it, so the view stays opaque
    // while it swells.
    JoinFades(sequence, 0.0f, 0.162f, Ease::InOutSine);
    return sequence.OnComplete([] { SoundManager::PlaySound(Sounds::UI::Windowp_desapp()); });
}

template <class Base>
void AnimatedView<Base>::SetAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : _spriteRenderers) {
        // The lists may be older than this call, and a graphic may have been destroyed since.
        // `JoinFades` needs no such test because it runs right after collecting.
        if (sprite) SpriteExtensions::SetAlpha(*sprite, alpha);
    }
    for (const Ref<UI::Text>& text : _texts) {
        if (text) TextExtensions::SetAlpha(*text, alpha);
    }
}

template <class Base>
void AnimatedView<Base>::CollectGraphics() {
    const SceneObject& view = this->GetObject();
    // Inactive children count too, so that one switched on later does not stand out with a
    // different alpha.
    _texts = view.GetComponentsInChildren<UI::Text>(Search::IncludeInactive);
    _spriteRenderers = view.GetComponentsInChildren<SpriteRenderer>(Search::IncludeInactive);
}

template <class Base>
Tween AnimatedView<Base>::ScaleTo(float scale, float duration, Ease ease) {
    return ScaleTweenExtensions::DOScaleXY(*_container, scale, duration).SetEase(ease);
}

template <class Base>
void AnimatedView<Base>::JoinFades(Sequence& sequence, float alpha, float duration, Ease ease) {
    for (const auto& sprite : _spriteRenderers) sequence.Join(Tweens::Fade(*sprite, alpha, duration).SetEase(ease));
    for (const auto& text : _texts) sequence.Join(Tweens::Fade(*text, alpha, duration).SetEase(ease));
}

// The bodies are in this file, so another base needs its own line here, or its users won't link.
template class AnimatedView<UI::Popup>;
template class AnimatedView<UI::MessageBox>;
