#pragma once

#include "platform/input/input_takeover.h"

namespace Platform {

/// The local ad: it covers the screen, counts down, and stays until its close button or the back key is pressed.
class AdPlacard final : public InputTakeover {
public:
    static constexpr float Duration = 5.0f;  // seconds

    struct Style {
        bool offersReward = false;
        bool isTest = false;
    };

    explicit AdPlacard(Style style);

    /// In screen pixels from the bottom left.
    static Vector2 CloseButtonPosition();

    void Advance(float seconds) { _elapsed += seconds; }
    bool HasFinished() const { return _elapsed >= Duration; }
    bool IsClosed() const { return _isClosed; }

    void OnPointerDown(const Vector2& position) override;
    void OnPointerUp(const Vector2& position) override;
    void OnKeyDown(Key key) override;

private:
    void Draw() const;
    void DrawPoster() const;
    void DrawCountdown() const;
    void DrawCloseButton() const;

    Style _style;
    float _elapsed = 0.0f;
    bool _isClosePressed = false;
    bool _isClosed = false;
};

}  // namespace Platform
