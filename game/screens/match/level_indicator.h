/*
 * Declares a progress bar whose SetProgress starts a routine that animates the change, once OnWake
 * has measured the full width.
 */
#pragma once

#include "game/gameplay/level/level.h"
#include "platform/platform.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"

/// The bar of the player's level within the match.
class LevelIndicator final : public Platform::Component {
public:
    static void Describe(Platform::Fields<LevelIndicator>& fields);

    void Reset();
    void SetProgress(const Ravelmark::Gameplay::LevelEventArgs& args) { StartRoutine(Advance(args)); }

private:
    // Taken from the sprite, since the renderer's own size shrinks and grows with the progress.
    void OnWake() override { _maxSizeX = _progress->GetSprite()->Size().x; }

    // By value, because the routine reads the arguments again after waiting.
    Platform::Routine Advance(Ravelmark::Gameplay::LevelEventArgs args);
    Platform::Tween SlideTo(float progress);

    Platform::Ref<Quorvane::UI::Text> _levelText;
    Platform::Ref<Platform::SpriteRenderer> _progress;

    float _maxSizeX = 0.0f;
    int _changes = 0;
};
