/*
 * Turns the touch, key, type, ad and minimise steps into what a window system would report. The
 * arguments are checked while the script is parsed. When played, the input steps post their
 * reports to Devices and then run frames through Deliver until none is pending, so the next step
 * finds them taken in.
 */
#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/input/devices.h"
#include "platform/input/text_keyboard.h"
#include "tools/driver/ad_viewer.h"
#include "tools/driver/driver.h"
#include "tools/driver/steps.h"

using namespace Platform;

namespace Drive {
namespace {

/// Runs frames until the game has seen all that was reported: one, or two for a press with its release.
void Deliver(Driver& driver) {
    while (Devices::HasPendingReports()) driver.Step();
}

float ScreenShare(Arguments& arguments) {
    const double share = arguments.Number();
    // NaN would pass both comparisons, but Number() has already refused it.
    if (share < 0.0 || share > 1.0) throw UsageError("a touch's X and Y run from 0 to 1");
    return static_cast<float>(share);
}

Step TouchStep(Arguments& arguments) {
    const int finger = arguments.Integer();
    if (finger < 0 || finger >= Input::MaxFingers) throw UsageError("a finger's id runs from 0 to 9");
    // In the order of the words given to Choice below, whose index picks the function.
    constexpr std::array Reports{&Devices::TouchDown, &Devices::TouchMove, &Devices::TouchUp};
    const auto report = Reports[arguments.Choice({"down", "move", "up"})];
    const float x = ScreenShare(arguments);
    const float y = ScreenShare(arguments);
    return [=](Driver& driver) {
        // Scaled when the step is played, so a touch follows the screen's size of that moment: 0.5
        // 0.5 on 1280 by 720 is the point 640, 360.
        report(finger, Vector2(x, y) * Screen::Size());
        Deliver(driver);
    };
}

Step KeyStep(Arguments& arguments) {
    enum { Down, Up, Press };
    const std::string name = arguments.Word();
    const std::optional<Key> key = KeyByName(name);
    if (!key) throw UsageError("there is no key \"" + name + "\"");
    const int motion = arguments.Choice({"down", "up", "press"});
    return [=](Driver& driver) {
        // A press is neither Up nor Down, so both lines run and both reports are posted before the
        // next frame.
        if (motion != Up) Devices::KeyDown(*key);
        if (motion != Down) Devices::KeyUp(*key);
        Deliver(driver);
    };
}

Step TypeStep(Arguments& arguments) {
    return [text = arguments.AtEnd() ? std::string() : arguments.Rest()](Driver& driver) {
        // Can only be checked while playing, since it depends on what the game has opened by then.
        if (!TextKeyboard::Current()) throw StepFailure("no keyboard is open");
        Devices::ReplaceText(text);
        Devices::KeyDown(Key::Enter);
        Devices::KeyUp(Key::Enter);
        Deliver(driver);
    };
}

/// As the window reports it: the focus goes, the window is minimised, and after that much wall time both come back.
Step MinimiseStep(Arguments& arguments) {
    return [seconds = arguments.Seconds()](Driver& driver) {
        Application::SetFocus(false);
        Application::SetPaused(true);
        // These frames run while the game is paused. None runs after the pause is lifted, so the
        // game first steps with the focus back in whatever step comes next.
        driver.Wait(seconds);
        Application::SetPaused(false);
        Application::SetFocus(true);
    };
}

Step AdStep(Arguments& arguments) {
    // The index of the word is cast to the enumerator, so the words have to keep the order of
    // AdViewer::Outcome.
    const auto outcome = static_cast<AdViewer::Outcome>(arguments.Choice({"watch", "skip", "unavailable", "fail"}));
    return [outcome](Driver&) { AdViewer::SetOutcome(outcome); };
}

}  // namespace

void AddDeviceSteps(Vocabulary& steps) {
    steps["touch"] = TouchStep;
    steps["key"] = KeyStep;
    steps["type"] = TypeStep;
    steps["ad"] = AdStep;
    steps["minimise"] = MinimiseStep;
}

}  // namespace Drive
