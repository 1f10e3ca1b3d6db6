/*
 * Runs the input step of a frame and answers the game's questions from the shared DeviceState. The
 * step applies the queued reports, derives one GUI pointer event from the result, raises
 * BeforeUpdate and then updates the actions, each part relying on the one before. Losing the focus
 * queues a release of everything.
 */
#include "platform/input/input.h"

#include "platform/engine/application.h"
#include "platform/engine/registry.h"
#include "platform/engine/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/action_system.h"
#include "platform/input/device_state.h"
#include "platform/input/devices.h"
#include "platform/input/sdl_input.h"

namespace Platform {
namespace {

/// The mouse, or the first finger in its place.
Gui::PointerEvent GuiEventOf(const DeviceState& devices, const Gui::PointerEvent& previous) {
    using Type = Gui::PointerEvent::Type;

    Vector2 position = devices.MousePosition();
    ButtonState button = devices.MouseButton();
    if (!devices.Touches().empty()) {
        const Touch& touch = devices.Touches().front();
        const bool hasEnded = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
        position = touch.position;
        // Translates the touch's phase into the flags of a mouse button, so that the code below
        // need not tell the two apart.
        button = {.wentDown = touch.phase == TouchPhase::Began, .isHeld = !hasEnded, .wentUp = hasEnded};
    }

    // GUI positions count from the top: on a screen 1080 high, y = 100 becomes 980.
    Gui::PointerEvent event{.position = {position.x, Screen::Size().y - position.y}, .scroll = devices.MouseScroll().y};
    // An event has one type, and a press or a release goes before a drag, so movement in the same
    // frame yields no drag.
    if (button.wentDown) {
        event.type = Type::MouseDown;
    } else if (button.wentUp) {
        event.type = Type::MouseUp;
    } else if (button.isHeld && event.position != previous.position) {
        event.type = Type::MouseDrag;
        event.delta = event.position - previous.position;
    }
    return event;
}

}  // namespace

namespace Input {

bool IsMousePresent() { return DeviceState::Get().IsMousePresent(); }
Vector2 MousePosition() { return DeviceState::Get().MousePosition(); }
ButtonState MouseButton() { return DeviceState::Get().MouseButton(); }
Vector2 MouseScroll() { return DeviceState::Get().MouseScroll(); }
// A view into DeviceState's own list, which the next BeginFrame may change.
std::span<const Touch> Touches() { return DeviceState::Get().Touches(); }
ButtonState KeyState(Key key) { return DeviceState::Get().KeyState(key); }

}  // namespace Input

void RegisterInput(Registry& registry) {
    RegisterSdlInput(registry);
    registry.OnStartup(StartupPhase::SubsystemRegistration, [] {
        Application::FocusChanged->Subscribe([](bool hasFocus) {
            // This only queues the release; it shows at a later BeginFrame.
            if (!hasFocus) Devices::ReleaseAll();
        });
    });
    registry.OnStage(Stage::Input, [] {
        DeviceState::Get().BeginFrame();
        // The argument is still the previous frame's event, which a drag is measured against.
        Gui::SetCurrentEvent(GuiEventOf(DeviceState::Get(), Gui::CurrentEvent()));
        Log::Guarded([] { Input::BeforeUpdate->Raise(); });
        ActionSystem::Get().Update();
    });
}

}  // namespace Platform
