#pragma once

#include "platform/gui/gui.h"
#include "platform/platform.h"

/// A debugging aid that no scene carries: five fingers show the frame rate, and three switch the game's speed.
class FPSMeter final : public Platform::Component {
public:
    static void Describe(Platform::Fields<FPSMeter>& fields) { fields.Optional("FontColor", &FPSMeter::FontColor); }

    /// Made on first use.
    static FPSMeter& Instance();

    static bool Show() { return Instance()._show; }
    static void SetShow(bool show) { Instance()._show = show; }

    Platform::Color FontColor{1.0f, 0.0f, 0.0f, 1.0f};

private:
    void OnWake() override;
    void OnStart() override { FitToScreen(); }
    void OnUpdate() override;

    void FitToScreen();
    void Draw() const;

    static inline Platform::Global<Platform::Ref<FPSMeter>> _instance;

    bool _fast = false;
    bool _show = false;
    float _deltaTime = 0.0f;  // smoothed
    Platform::Gui::TextStyle _guiStyle;
    int _screenHeight = 0;
    Platform::Rect _rect;
};
