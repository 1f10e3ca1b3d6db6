/*
 * Registers the monkey step, which plays random taps, drags, keys, interruptions, resizes and ad
 * outcomes for a span of game time. Play alternates one action, a few frames and a check, and the
 * check throws StepFailure when a balance is negative or the views seem stuck. The choices come
 * from the driver's generator, whose seed is derived from the options. Drags, key presses and
 * interruptions run frames of their own, during which no check is made.
 */
#include "game/progression/profile/currency_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/input/devices.h"
#include "tools/driver/ad_viewer.h"
#include "tools/driver/steps.h"
#include "tools/driver/ui_steps.h"
#include "ui/core/camera_manager.h"
#include "ui/gamepad/control.h"

using namespace Platform;

namespace Drive {
namespace {

/// Seconds of random input after which a view that is still in front counts as one that cannot be left.
constexpr double TrappedAfter = 240.0;

/// Seconds after which a transition counts as stuck.
constexpr double StuckAfter = 30.0;

/// Does whatever a pair of hands and a window system can do, in no sensible order.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.Random()) {}

    void Play(double seconds) {
        // The end is fixed at the start, but an action is never cut short, so the last one can run
        // past it.
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            Act();
            _driver.Step(_random.Range(1, 20));
            Check();
        }
        // Leaves the game in a state that later steps can build on: running, focused, nothing held
        // down and ads watched to the end. A changed screen size stays as it is.
        Application::SetPaused(false);
        Application::SetFocus(true);
        Devices::ReleaseAll();
        AdViewer::SetOutcome(AdViewer::Outcome::Watch);
        _driver.Step(2);
    }

private:
    void Act() {
        // The bounds are cumulative, so moving one changes the share of its neighbour as well. Of
        // 100 rolls, 33 tap a control, 33 tap anywhere, 12 drag, 14 press a key, 2 interrupt, 2
        // resize and 4 change the outcome of ads.
        const int roll = _random.Range(0, 100);
        if (roll < 33) return Tap(_driver, OnAControl(), Finger());
        if (roll < 66) return Tap(_driver, Anywhere(), Finger());
        if (roll < 78) return Drag();
        if (roll < 92) return PressKey();
        if (roll < 94) return Interrupt();
        if (roll < 96) return Resize();
        AdViewer::SetOutcome(static_cast<AdViewer::Outcome>(_random.Range(0, 4)));
    }

    // The upper bound is excluded, so this is 0, 1 or 2, and the finger + 1 used in Drag is at
    // most 3.
    int Finger() { return _random.Range(0, 3); }
    Vector2 Anywhere() { return Vector2{_random.Value(), _random.Value()} * Screen::Size(); }

    /// One of the controls that a touch would reach.
    Vector2 OnAControl() {
        std::vector<Vector2> places;
        for (const Ref<Collider2D>& collider : Scenes::FindAll<Collider2D>()) {
            const bool isControl = collider->GetComponent<Quorvane::UI::IControl>() ||
                                   collider->GetComponent<Quorvane::VirtualGamepad::IControl>();
            const std::optional<Vector2> place = isControl ? ScreenPlaceOf(collider->GetObject()) : std::nullopt;
            // A control that lies under another collider is left out, because the raycast at its
            // place returns the one on top.
            if (place && Quorvane::UI::CameraManager::Raycast2D<Collider2D>(*place) == collider)
                places.push_back(*place);
        }
        // With no control in reach the tap goes anywhere, which also avoids drawing an index into
        // an empty list.
        return places.empty() ? Anywhere() : places[_random.Range(0, static_cast<int>(places.size()))];
    }

    /// Some drags are interrupted, or meet a second finger.
    void Drag() {
        const int finger = Finger();
        const Vector2 from = _random.Value() < 0.5f ? OnAControl() : Anywhere();
        const Vector2 to = Anywhere();
        const int frames = _random.Range(2, 60);
        Devices::TouchDown(finger, from);
        for (int frame = 1; frame <= frames; ++frame) {
            _driver.Step();
            // The share ends at exactly 1, so the last move reaches the place where the finger is
            // lifted: with 4 frames it is 0.25, 0.5, 0.75 and 1.
            Devices::TouchMove(finger, Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            // Rolled anew in each frame, so a drag of 30 frames is interrupted about one time in
            // ten.
            const int roll = _random.Range(0, 300);
            if (roll == 0) Interrupt();
            // Another finger than the dragging one, so the tap does not lift the finger that is
            // still down.
            if (roll == 1) Tap(_driver, OnAControl(), finger + 1);
        }
        Devices::TouchUp(finger, to);
    }

    void PressKey() {
        constexpr std::array Keys{Key::W, Key::A,     Key::S,         Key::D,      Key::Q,     Key::R,        Key::F,
                                  Key::G, Key::Space, Key::LeftShift, Key::Escape, Key::Enter, Key::Backspace};
        const Key key = Keys[_random.Range(0, static_cast<int>(Keys.size()))];
        Devices::KeyDown(key);
        // One text is plain ASCII. The other has characters of two and four bytes in UTF-8.
        Devices::TypeText(_random.Value() < 0.5f ? "a<" : "Ж😀 ");
        _driver.Step(_random.Range(1, 40));
        if (_random.Range(0, 10) == 0) {
            // The window goes and comes back with the key still held, which it may report again.
            Interrupt();
            Devices::KeyDown(key);
            _driver.Step(_random.Range(1, 40));
        }
        Devices::KeyUp(key);
    }

    /// The window loses the focus, is perhaps minimised and stalled, and comes back.
    void Interrupt() {
        Application::SetFocus(false);
        Application::SetPaused(_random.Value() < 0.5f);
        // The clock is only skipped when the pause was drawn, and no frame runs in between.
        if (Application::IsPaused()) _driver.Clock().Skip(2.0);
        _driver.Step(_random.Range(1, 30));
        Application::SetPaused(false);
        Application::SetFocus(true);
    }

    void Resize() {
        const int height = _random.Range(240, 1200);
        // The shape lies between 4:3 and 21:9: a height of 720 gives widths from 960 to 1680.
        const int width = static_cast<int>(static_cast<float>(height) * _random.Range(4.0f / 3.0f, 21.0f / 9.0f));
        const float notch = _random.Value() < 0.5f ? 0.0f : 0.04f * static_cast<float>(width);
        // The notch narrows the safe area from one side only: at a width of 1280 it takes 51.2 and
        // leaves 1228.8.
        Screen::Resize(width, height, Rect{notch, 0.0f, static_cast<float>(width) - notch, static_cast<float>(height)});
    }

    void Check() {
        if (CurrencyManager::Coins() < 0 || CurrencyManager::Gems() < 0) throw StepFailure("a balance is negative");
        // The exchange remembers the view now in front, and the timer restarts only when that
        // differs from the last check.
        if (std::exchange(_front, FrontViewName()) != FrontViewName()) _frontSince = Time::Now();
        // Moves along as long as the views are at rest, so the distance to now is how long they
        // have been seen in transition.
        if (AreViewsAtRest()) _lastRest = Time::Now();
        if (Time::Now() - _frontSince > TrappedAfter) throw StepFailure("there seems to be no way out of this view");
        if (Time::Now() - _lastRest > StuckAfter) throw StepFailure("a transition does not end");
    }

    Driver& _driver;
    // A reference, so a second monkey step goes on in the random sequence instead of repeating the
    // first.
    RandomGenerator& _random;
    std::string _front;
    // Both timers start when the step is played, so the time that the game ran before does not
    // count towards the limits.
    double _frontSince = Time::Now();
    double _lastRest = Time::Now();
};

}  // namespace

void AddMonkeyStep(Vocabulary& steps) {
    steps["monkey"] = [](Arguments& arguments) -> Step {
        return [seconds = arguments.Seconds()](Driver& driver) { Monkey(driver).Play(seconds); };
    };
}

}  // namespace Drive
