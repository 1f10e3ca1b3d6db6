/*
 * Keeps a smoothed frame time and draws its inverse as a label, while touches are read in
 * `OnUpdate`. The single instance is created on demand and subscribes its drawing when it wakes.
 * Font and label sizes follow the screen height and are worked out again when that changes.
 */
#include "game/screens/widgets/fps_meter.h"

#include "platform/core/number_text.h"
#include "platform/engine/screen.h"
#include "platform/input/input.h"

using namespace Platform;

namespace {

constexpr int SpeedFingers = 3;
constexpr int ShowFingers = 5;
constexpr float FastTimeScale = 10.0f;
constexpr float Smoothing = 0.1f;
constexpr float Margin = 10.0f;  // pixels

/// While exactly that many fingers are down, flips the flag for each of the first ones that is being lifted.
void ToggleOnLift(int fingers, bool& flag) {
    if (std::ssize(Input::Touches()) != fingers) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Ended) return;
        flag = !flag;
    }
}

}  // namespace

FPSMeter& FPSMeter::Instance() {
    if (!*_instance) *_instance = CreatePersistent<FPSMeter>("[Singleton]FPSMeter");
    return **_instance;
}

void FPSMeter::OnWake() {
    _guiStyle.color = FontColor;
    FitToScreen();
    Gui::Pass->Subscribe(this, &FPSMeter::Draw);
}

void FPSMeter::OnUpdate() {
    ToggleOnLift(SpeedFingers, _fast);
    if (std::ssize(Input::Touches()) == SpeedFingers) {
        Time::SetScale(_fast ? 1.0f : FastTimeScale);
        _fast = !_fast;
    }
    ToggleOnLift(ShowFingers, _show);

    if (!_show) return;
    // Moves a tenth of the way to the newest frame time: from 0.020 s, a frame of 0.030 s gives
    // 0.021 s. While hidden the average stands still, and resumes from its old value.
    _deltaTime += (Time::Delta() - _deltaTime) * Smoothing;
    if (_screenHeight != Screen::Height()) FitToScreen();
}

void FPSMeter::FitToScreen() {
    _screenHeight = Screen::Height();
    // Multiplying first keeps the integer division from giving zero: a height of 1080 yields a
    // font size of 32.
    _guiStyle.fontSize = _screenHeight * 3 / 100;
    _rect = {Margin, Margin, Screen::Size().x, static_cast<float>(_screenHeight * 2 / 100)};
}

void FPSMeter::Draw() const {
    // The subscription does not depend on the component being enabled, so that is checked here. A
    // frame time of zero, as before the first shown update, would divide by zero.
    if (!_show || !IsActiveAndEnabled() || _deltaTime <= 0.0f) return;
    Gui::Label(_rect, FixedText(std::trunc(1.0f / _deltaTime), 0), _guiStyle);
}
