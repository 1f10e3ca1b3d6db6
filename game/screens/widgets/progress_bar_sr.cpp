/*
 * Turns a value from 0 to 1 into a sprite length along one axis, either at once or through a
 * tween. Both ways share `SizeFor` for the length, and report the clamped value, without the
 * offset, through `Changed`.
 */
#include "game/screens/widgets/progress_bar_sr.h"

#include "ui/extensions/tween_extensions.h"

using namespace Platform;

void ProgressBarSR::Describe(Fields<ProgressBarSR>& fields) {
    fields.Required("ProgressSprite", &ProgressBarSR::ProgressSprite);
    fields.Optional("_axes", &ProgressBarSR::_axes);
    fields.Optional("_isAutoSize", &ProgressBarSR::_isAutoSize);
    fields.Optional("_offset", &ProgressBarSR::_offset);
    fields.Optional("_maxSize", &ProgressBarSR::_maxSize);
}

float ProgressBarSR::MaxSize() const {
    return _isAutoSize ? ProgressSprite->GetSprite()->Size()[AxisIndex()] : _maxSize;
}

void ProgressBarSR::SetValue(float value) {
    ProgressSprite->SetSize(SizeFor(value));
    Changed.Raise(Clamp01(value));
}

Tween ProgressBarSR::SetAnimationValue(float value, Action onComplete, float time) {
    const Tween growth = ScaleTweenExtensions::DOSizeSprite(*ProgressSprite, SizeFor(value), time);
    growth.OnComplete(std::move(onComplete));
    // Listeners get the target value now, while the sprite is still growing towards it.
    Changed.Raise(Clamp01(value));
    return growth;
}

Vector2 ProgressBarSR::SizeFor(float value) const {
    // Starting from the current size leaves the other axis untouched.
    Vector2 size = Size();
    // The second clamp is for the offset. With a full length of 4 and an offset of 0.5, a value of
    // 0 gives 0.5, and a value of 1 gives 4.5, cut to 4.
    size[AxisIndex()] = std::clamp(Clamp01(value) * MaxSize() + _offset, 0.0f, MaxSize());
    return size;
}
