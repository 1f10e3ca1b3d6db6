/*
 * Shows a stat's value with the gain of the next upgrade, and animates that gain being added.
 * `Init` has to come first, as it records the resting place to which `SetProgress` returns the
 * gain after each flight. Text and icon of the gain share one alpha, driven by `_fade`.
 */
#include "game/screens/shop/characteristics_item.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "platform/core/number_text.h"
#include "platform/platform.h"
#include "ui/extensions/sprite_extensions.h"
#include "ui/extensions/text_extensions.h"

using namespace Platform;
using namespace Quorvane;

namespace {

constexpr float PunchTime = 0.3f;
constexpr float FlightDelay = 0.2f;
constexpr float FlightTime = 0.3f;
constexpr float FadeOutTime = 0.25f;
constexpr float FadeInTime = 0.1f;

}  // namespace

void CharacteristicsItem::Init() {
    InitProgressPositionX = Progress->GetTransform().LocalPosition().x;
    Progress->GetTransform().SetLocalScale(Vector3(1.0f));
    SetProgressAlpha(0.0f);
}

void CharacteristicsItem::Set(float value, float gain) {
    Count->SetValue(FloatText(value));
    Count->GetTransform().SetLocalScale(Vector3(1.0f));
    Progress->GetTransform().SetLocalScale(Vector3(1.0f));
    SetProgress(gain, 0.0f);
    // Finishes the fade just started, so that the gain has its final alpha at once.
    _fade.Complete();
}

void CharacteristicsItem::SetProgress(float value, float fadeTime) {
    // Rounded to two decimals: a gain of 0.126 becomes 12.6, then 13, and shows as 0.13.
    Progress->SetValue("+" + FloatText(std::round(value * 100.0f) / 100.0f));
    TransformExtensions::SetLocalPositionX(Progress->GetTransform(), InitProgressPositionX);

    // An older fade would go on writing the same alpha. The new one starts from whatever alpha the
    // text has now.
    _fade.Kill();
    _fade = Tweens::To(
        *this, [this] { return Progress->Color().a; }, [this](float alpha) { SetProgressAlpha(alpha); },
        Approximately(value, 0.0f) ? 0.0f : 1.0f, fadeTime);
}

// The count takes its new value when the gain's text has faded out. The next gain is set only
// after the whole sequence, since `SetProgress` moves the text back to its resting place.
Tween CharacteristicsItem::Absorb(float value, float nextGain) {
    Transform& count = Count->GetTransform();
    Transform& gain = Progress->GetTransform();
    return Sequence(*this)
        .Append(Tweens::PunchScale(gain, Vector3(0.2f), PunchTime, 0))
        .Append(
            Tweens::LocalMoveX(gain, count.LocalPosition().x, FlightTime).SetEase(Ease::OutQuad).SetDelay(FlightDelay))
        .Join(Tweens::Fade(*ProgressIcon, 0.0f, FadeOutTime))
        .Join(
            Tweens::Fade(*Progress, 0.0f, FadeOutTime).OnComplete([this, value] { Count->SetValue(FloatText(value)); }))
        .Join(Tweens::PunchScale(count, Vector3(0.3f), PunchTime, 0).SetDelay(FlightDelay))
        .OnComplete([this, nextGain] { SetProgress(nextGain, FadeInTime); });
}

void CharacteristicsItem::SetProgressAlpha(float alpha) {
    TextExtensions::SetAlpha(*Progress, alpha);
    SpriteExtensions::SetAlpha(*ProgressIcon, alpha);
}
