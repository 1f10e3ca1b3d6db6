/*
 * Animates a phrase as a single tween sequence that ends by calling the caller's completion
 * action, which is where the phrase can be given back.
 */
#include "game/gameplay/match/flying_phrase.h"

#include "platform/tween/tweens.h"
#include "ui/extensions/text_extensions.h"

using namespace Platform;

namespace {

constexpr float Beat = 0.25f;  // seconds
constexpr Vector3 BurstScale{7.0f, 7.0f, 1.0f};
constexpr Vector3 SettledScale{4.5f, 4.5f, 1.0f};

}  // namespace

void FlyingPhrase::ShowAnimation(Action completed) {
    // Ends an earlier run before the reset below, so that two sequences do not drive the same
    // text.
    _sequence.Kill();
    Transform& words = _text->GetTransform();
    TextExtensions::SetAlpha(*_text, 0.0f);
    words.SetLocalScale({0.0f, 0.0f, 1.0f});

    // Four steps of one beat and a fade of two make 6 x 0.25 = 1.5 seconds.
    _sequence = Sequence(*this)
                    .Append(Tweens::Fade(*_text, 1.0f, Beat))
                    .Append(Tweens::Scale(words, BurstScale, Beat).SetEase(Ease::OutCubic))
                    .Append(Tweens::Scale(words, SettledScale, Beat).SetEase(Ease::InOutCubic))
                    .AppendInterval(Beat)
                    .Append(Tweens::Fade(*_text, 0.0f, 2.0f * Beat).SetEase(Ease::OutCubic))
                    .OnComplete(std::move(completed));
}
