#pragma once

#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "text/text.h"

/// One stat of the selected item, and beside it what the next upgrade adds.
class CharacteristicsItem final : public Platform::Component {
public:
    static void Describe(Platform::Fields<CharacteristicsItem>& fields) {
        fields.Required("Count", &CharacteristicsItem::Count);
        fields.Required("Progress", &CharacteristicsItem::Progress);
        fields.Required("ProgressIcon", &CharacteristicsItem::ProgressIcon);
    }

    void Init();
    /// Shows both at once, and puts back whatever an interrupted `Absorb` has moved.
    void Set(float value, float gain);
    /// A gain of 0 fades out.
    void SetProgress(float value, float fadeTime);
    /// The gain flies into the count, which becomes `value`; then `nextGain` appears.
    Platform::Tween Absorb(float value, float nextGain);

    Platform::Ref<Quorvane::UI::Text> Count;
    Platform::Ref<Quorvane::UI::Text> Progress;
    Platform::Ref<Platform::SpriteRenderer> ProgressIcon;
    float InitProgressPositionX = 0.0f;

private:
    void SetProgressAlpha(float alpha);

    Platform::Tween _fade;
};
