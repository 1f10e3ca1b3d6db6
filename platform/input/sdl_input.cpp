/*
 * Translates SDL's events into Devices calls, with positions turned into screen pixels from the
 * bottom left and sticks freed of their dead zone. Events arrive through the subscription made in
 * Open, and Handle passes them on by type. The object keeps what single events do not tell: which
 * finger has which id, both axes of each stick, and whether SDL missed a button's release. Two
 * steps run by stage instead of by event, one for a lost mouse press and one for switching text
 * input. Haptic pulses go the other way, to the open pads.
 */
#include "platform/input/sdl_input.h"

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/input/devices.h"
#include "platform/input/haptics.h"
#include "platform/input/text_keyboard.h"
#include "platform/window/sdl_events_private.h"

namespace Platform {
namespace {

constexpr float StickDeadZone = 0.18f;

// Scancodes name places on the keyboard, not letters, so the player's layout makes no difference.
// Keys without a counterpart give nothing and are ignored by the caller.
std::optional<Key> KeyOf(SDL_Scancode code) {
    const auto after = [](Key first, int offset) { return static_cast<Key>(static_cast<int>(first) + offset); };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return after(Key::A, code - SDL_SCANCODE_A);
    // SDL puts 0 after 9 while Key puts it before 1, so 0 needs its own case below. The 3 key is
    // two after 1 in both and becomes Digit3.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return after(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_0: return Key::Digit0;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
        case SDL_SCANCODE_RSHIFT: return Key::RightShift;
        case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
        case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
        case SDL_SCANCODE_LALT: return Key::LeftAlt;
        case SDL_SCANCODE_RALT: return Key::RightAlt;
        case SDL_SCANCODE_UP: return Key::UpArrow;
        case SDL_SCANCODE_DOWN: return Key::DownArrow;
        case SDL_SCANCODE_LEFT: return Key::LeftArrow;
        case SDL_SCANCODE_RIGHT: return Key::RightArrow;
        default: return std::nullopt;
    }
}

// Buttons not listed here, such as the directional pad and the stick clicks, give nothing and are
// dropped.
std::optional<PadControl> PadButtonOf(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadControl::ButtonSouth;
        case SDL_CONTROLLER_BUTTON_B: return PadControl::ButtonEast;
        case SDL_CONTROLLER_BUTTON_X: return PadControl::ButtonWest;
        case SDL_CONTROLLER_BUTTON_Y: return PadControl::ButtonNorth;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadControl::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadControl::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START: return PadControl::Start;
        case SDL_CONTROLLER_BUTTON_BACK: return PadControl::Select;
        default: return std::nullopt;
    }
}

Vector2 MouseToScreen(int x, int y) {
    // SDL gives mouse positions in window units from the top left. At a scale of 2 and a screen
    // height of 1080, (100, 50) becomes pixel (200, 100) and then (200, 980).
    const Vector2 pixel = Vector2(x, y) * SdlEvents::WindowToPixelScale();
    return {pixel.x, Screen::Size().y - pixel.y};
}

/// Rescaled so that the value still rises from zero at the dead zone's edge.
Vector2 WithoutDeadZone(const Vector2& stick) {
    // Works on the length, so the direction is kept. A stick at (0.59, 0) gives (0.59 - 0.18) / (1
    // - 0.18) = 0.5, and a full push still gives 1.
    return Normalized(stick) * InverseLerp(StickDeadZone, 1.0f, Length(stick));
}

class SdlInput {
public:
    void Open();
    void Close();
    void FollowTextKeyboard();
    void RecoverLostPress();

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleAxis(const SDL_ControllerAxisEvent& event);
    void RemovePad(SDL_JoystickID id);
    void Rumble(Haptics::Impact impact);

    bool _isOpen = false;
    bool _hasPadSupport = false;
    std::array<std::optional<std::pair<SDL_TouchID, SDL_FingerID>>, Input::MaxFingers> _fingers;  // by our id
    std::vector<SDL_GameController*> _pads;
    std::array<Vector2, 2> _sticks;  // left and right, as reported
    bool _isPressSwallowed = false;  // SDL still holds a button that went up while the window was away
};

Global<SdlInput> sdlInput;

void SdlInput::Open() {
    // Without a window nothing is subscribed, and `_isOpen` stays false to keep FollowTextKeyboard
    // from touching SDL.
    if (Engine::Options().display != DisplayMode::Window) return;
    _isOpen = true;
    // A failure costs only the gamepads. It is remembered so that Close quits the subsystem only
    // if it was started here.
    _hasPadSupport = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    // Lets the click that gives the window the focus also count as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SdlEvents::Received->Subscribe([this](const SDL_Event& event) { Handle(event); });
    Haptics::Pulsed->Subscribe([this](Haptics::Impact impact) { Rumble(impact); });
}

void SdlInput::Close() {
    // Pads have to be closed while their subsystem is still running.
    for (SDL_GameController* pad : std::exchange(_pads, {})) SDL_GameControllerClose(pad);
    if (_hasPadSupport) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Text input is on only during an edit: otherwise an input method would swallow the movement keys.
void SdlInput::FollowTextKeyboard() {
    const bool isWanted = static_cast<bool>(TextKeyboard::Current());
    // SDL is asked for its present state, so it is started or stopped only when that differs from
    // what is wanted.
    if (!_isOpen || isWanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    isWanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return HandleWindow(event.window);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event.key);
        case SDL_TEXTINPUT: return Devices::TypeText(event.text.text);
        case SDL_MOUSEMOTION:
            // SDL also makes mouse events out of touches. Those fingers arrive as finger events
            // already, and would otherwise count twice and make the mouse seem present.
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            return Devices::MouseMove(MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouseButton(event.button);
        case SDL_MOUSEWHEEL: return Devices::MouseScroll({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return HandleFinger(event.tfinger);
        case SDL_CONTROLLERAXISMOTION: return HandleAxis(event.caxis);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = PadButtonOf(event.cbutton.button)) {
                Devices::PadChanged(ControlPath(*button), {event.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f, 0.0f});
            }
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // Here `which` is a device index, but in the removal event it is an instance id, hence
            // the lookup in RemovePad.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) _pads.push_back(pad);
            return;
        case SDL_CONTROLLERDEVICEREMOVED: return RemovePad(event.cdevice.which);
        default: return;
    }
}

// A window minimised while the button is held never hears it go up, and SDL then takes the next press for a repeat
// and drops it. The server knows better; until SDL agrees, a press that it reports stands in.
void SdlInput::HandleWindow(const SDL_WindowEvent& event) {
    if (event.event != SDL_WINDOWEVENT_FOCUS_GAINED && event.event != SDL_WINDOWEVENT_RESTORED &&
        event.event != SDL_WINDOWEVENT_ENTER) {
        return;
    }
    // The first call gives the state SDL has built up from its events, the second asks the system
    // itself. Only held for SDL and up for the system means a missed release.
    const bool sdlHolds = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    const bool serverHolds = SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    _isPressSwallowed = sdlHolds && !serverHolds;
}

// Runs until one of two things settles the matter: SDL notices the release by itself, or the
// system reports a new press that SDL will not announce.
void SdlInput::RecoverLostPress() {
    if (!_isPressSwallowed) return;
    int x = 0;
    int y = 0;
    if (!(SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK)) {
        _isPressSwallowed = false;
    } else if (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) {
        // Cleared before the press is sent, so it is sent once. Its release then comes as an
        // ordinary SDL event.
        _isPressSwallowed = false;
        Devices::MouseMove(MouseToScreen(x, y));
        Devices::MouseDown();
    }
}

void SdlInput::HandleKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = KeyOf(event.keysym.scancode);
    // Backspace may repeat so that holding it goes on erasing in the text keyboard. With no
    // keyboard open, DeviceState drops the repeat because the key is already held.
    if (!key || (event.repeat && key != Key::Backspace)) return;
    event.state == SDL_PRESSED ? Devices::KeyDown(*key) : Devices::KeyUp(*key);
}

void SdlInput::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.which == SDL_TOUCH_MOUSEID || event.button != SDL_BUTTON_LEFT) return;
    // A button report carries no position, so the move has to be queued first for the click to
    // land in the right place.
    Devices::MouseMove(MouseToScreen(event.x, event.y));
    event.state == SDL_PRESSED ? Devices::MouseDown() : Devices::MouseUp();
}

void SdlInput::HandleFinger(const SDL_TouchFingerEvent& event) {
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (event.touchId == SDL_MOUSE_TOUCHID) return;
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    if (type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // Finger ids are told apart together with their device, as two devices may use the same id.
    const std::pair finger(event.touchId, event.fingerId);
    auto slot = std::find(_fingers.begin(), _fingers.end(), finger);
    if (slot == _fingers.end() && event.type == SDL_FINGERDOWN) {
        // A new finger takes the lowest free id. With ten fingers down there is none, so the
        // eleventh is ignored, and so are its moves and its lift, because it never enters the
        // table.
        slot = std::find(_fingers.begin(), _fingers.end(), std::nullopt);
    }
    if (slot == _fingers.end()) return;

    const int id = static_cast<int>(slot - _fingers.begin());
    // SDL gives finger positions as fractions from the top left. On a 1920 by 1080 screen, (0.25,
    // 0.25) becomes (480, 810).
    const Vector2 position = Vector2(event.x, 1.0f - event.y) * Screen::Size();
    if (event.type == SDL_FINGERDOWN) {
        *slot = finger;
        Devices::TouchDown(id, position);
    } else if (event.type == SDL_FINGERMOTION) {
        Devices::TouchMove(id, position);
    } else {
        // Frees the id for the next finger. If that one lands at once, DeviceState makes it wait
        // until the ended touch has had its frame.
        slot->reset();
        Devices::TouchUp(id, position);
    }
}

void SdlInput::HandleAxis(const SDL_ControllerAxisEvent& event) {
    // The axes after the right stick's are the triggers, which are not used.
    if (event.axis > SDL_CONTROLLER_AXIS_RIGHTY) return;
    const bool isLeft = event.axis <= SDL_CONTROLLER_AXIS_LEFTY;
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // Each event brings one axis, but the dead zone needs both, so the raw stick is kept and the
    // cleaned value is worked out anew each time.
    Vector2& stick = _sticks[isLeft ? 0 : 1];
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX || event.axis == SDL_CONTROLLER_AXIS_RIGHTX) {
        stick.x = value;
    } else {
        // SDL's y grows downwards, while here up is positive.
        stick.y = -value;
    }
    Devices::PadChanged(ControlPath(isLeft ? PadControl::LeftStick : PadControl::RightStick), WithoutDeadZone(stick));
}

void SdlInput::RemovePad(SDL_JoystickID id) {
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
    // Also ends here for a pad that was never opened, since its lookup finds nothing in the list.
    if (std::erase(_pads, pad) == 0) return;
    SDL_GameControllerClose(pad);
    // Otherwise the next event for one axis would be joined with the old value of the other.
    _sticks = {};
    for (int control = 0; control <= static_cast<int>(PadControl::Select); ++control) {
        // A pad that is gone sends no releases, so each control is set to zero for it. Controls
        // that were idle are unaffected.
        Devices::PadChanged(ControlPath(static_cast<PadControl>(control)), {});
    }
}

void SdlInput::Rumble(Haptics::Impact impact) {
    struct Pulse {
        Uint16 lowMotor;
        Uint16 highMotor;
        Uint32 milliseconds;
    };
    // Motor strengths run up to 0xffff. A light pulse uses the high-frequency motor alone at about
    // 31 percent; a heavy one runs the low motor at 75 and the high one at 50 percent, for longer.
    constexpr Pulse Light{0x0000, 0x5000, 45};
    constexpr Pulse Heavy{0xc000, 0x8000, 140};

    const Pulse& pulse = impact == Haptics::Impact::Heavy ? Heavy : Light;
    for (SDL_GameController* pad : _pads) {
        SDL_GameControllerRumble(pad, pulse.lowMotor, pulse.highMotor, pulse.milliseconds);
    }
}

}  // namespace

void RegisterSdlInput(Registry& registry) {
    registry.OnStartup(StartupPhase::SubsystemRegistration, [] { sdlInput->Open(); });
    // Has to be polled, because a press that SDL drops brings no event.
    registry.OnStage(Stage::Devices, [] { sdlInput->RecoverLostPress(); });
    registry.OnStage(Stage::Input, [] { sdlInput->FollowTextKeyboard(); });
    registry.OnShutdown([] { sdlInput->Close(); });
}

}  // namespace Platform
