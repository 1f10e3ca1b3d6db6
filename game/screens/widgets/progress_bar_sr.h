#pragma once

#include "platform/platform.h"
#include "platform/sprites/sprite_renderer.h"
#include "ui/core/anchor.h"

/// Shows a value from 0 to 1 by stretching a sprite away from its pivot.
class ProgressBarSR final : public Platform::Component {
public:
    /// Raised by every set; by an animated one when it starts.
    Platform::Event<float> Changed;

    static void Describe(Platform::Fields<ProgressBarSR>& fields);

    /// The drawn share of the full length, the offset included.
    float Value() const { return Size()[AxisIndex()] / MaxSize(); }
    void SetValue(float value);
    Platform::Tween SetAnimationValue(float value, Platform::Action onComplete, float time);

    Platform::Vector2 Size() const { return ProgressSprite->Size(); }
    float MaxSize() const;

    Platform::Ref<Platform::SpriteRenderer> ProgressSprite;

private:
    int AxisIndex() const { return _axes == Quorvane::Axes::Horizontal ? 0 : 1; }
    Platform::Vector2 SizeFor(float value) const;

    Quorvane::Axes _axes = Quorvane::Axes::Horizontal;
    bool _isAutoSize = true;  // the full length is the sprite's own, not `_maxSize`
    float _offset = 0.0f;     // added to every length
    float _maxSize = 0.0f;
};
