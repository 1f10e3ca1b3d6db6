#pragma once

#include "platform/platform.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"
#include "ui/core/element.h"
#include "ui/lists/recycler.h"

/// The curtain behind which scenes are swapped. It comes from the recycler.
class SceneTransition final : public Quorvane::UI::Element, public Quorvane::UI::IRecyclable {
public:
    static void Describe(Platform::Fields<SceneTransition>& fields);

    Platform::Tween FadeIn(float duration, int layer);
    /// Leaves the curtain off screen.
    Platform::Tween FadeOut(float duration, int layer);

    void SetVisible(bool value);

private:
    Platform::Tween Fade(bool visible, float duration, int layer);

    Platform::Ref<Platform::SpriteRenderer> _background;
    Platform::Ref<Platform::SpriteRenderer> _logo;
    Platform::Ref<Quorvane::UI::Text> _loadingText;
};
