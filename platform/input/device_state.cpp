/*
 * Holds the one shared DeviceState and applies queued device reports to it, so that its picture
 * changes only when a frame begins. BeginFrame forgets the last frame's changes, then hands
 * reports to the Apply overloads in order until one has to wait; that one stays at the front and
 * holds back everything behind it. While a takeover exists, pointer and key presses go to it;
 * otherwise an open text keyboard gets the key presses and the text.
 */
#include "platform/input/device_state.h"

#include "platform/input/text_keyboard.h"

namespace Platform {
namespace {

Global<DeviceState> state;

bool HasChanged(const ButtonState& button) { return button.wentDown || button.wentUp; }

void Set(ButtonState& button, bool down) {
    // A change replaces the whole state, so a press is both down and held. A call that changes
    // nothing leaves the flags as they are.
    if (button.isHeld != down) button = {.wentDown = down, .isHeld = down, .wentUp = !down};
}

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; }

}  // namespace

InputTakeover::InputTakeover() { DeviceState::Get().BeginTakeover(*this); }

DeviceState& DeviceState::Get() { return *state; }

void DeviceState::BeginTakeover(InputTakeover& takeover) {
    _takeover = &takeover;
    // At the front, so that the game's keys and buttons are let go before any waiting report is
    // applied. The caller is a base class constructor, so the takeover's virtual methods must not
    // be called from here.
    _reports.push_front(ReleaseReport{});
}

void DeviceState::BeginFrame() {
    ForgetLastFrame();
    const auto apply = [this](const auto& report) { return Apply(report); };
    while (!_reports.empty() && std::visit(apply, _reports.front())) _reports.pop_front();
}

Vector2 DeviceState::ControlValue(int index) const {
    // Keys come first: with 51 keys, index 51 reads `_pad[0]`.
    if (index >= KeyCount) return _pad[index - KeyCount];
    return {_keys[index].isHeld ? 1.0f : 0.0f, 0.0f};
}

void DeviceState::ForgetLastFrame() {
    _anythingWentDown = false;
    _mouseScroll = {};
    _mouseButton = {.isHeld = _mouseButton.isHeld};
    for (ButtonState& key : _keys) key = {.isHeld = key.isHeld};
    // Must come before the phases are reset, or an ended touch would turn stationary and stay
    // listed.
    std::erase_if(_touches, HasEnded);
    for (Touch& touch : _touches) touch.phase = TouchPhase::Stationary;
}

bool DeviceState::Apply(const TouchReport& report) {
    const Touch& reported = report.touch;
    if (_takeover) {
        if (reported.phase == TouchPhase::Began) _takeover->OnPointerDown(reported.position);
        if (reported.phase == TouchPhase::Ended) _takeover->OnPointerUp(reported.position);
        return true;
    }

    const auto touch = std::ranges::find(_touches, reported.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        if (reported.phase != TouchPhase::Began) return true;
        if (HasChanged(_mouseButton)) return false;  // the mouse is about to count as absent
        _touches.push_back(reported);
        _mouseUsedLast = false;
        _anythingWentDown = true;
        return true;
    }
    // A touch that began or ended in this frame keeps that phase until the next one. A touch that
    // only moved takes further moves, and the last position wins.
    if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;
    touch->position = reported.position;
    touch->phase = reported.phase == TouchPhase::Began ? TouchPhase::Moved : reported.phase;
    return true;
}

bool DeviceState::Apply(const MouseMoveReport& report) {
    if (HasChanged(_mouseButton)) return false;  // a click counts where it happened
    _mousePosition = report.position;
    _mouseUsedLast = true;
    return true;
}

bool DeviceState::Apply(const MouseButtonReport& report) {
    if (_takeover) {
        report.down ? _takeover->OnPointerDown(_mousePosition) : _takeover->OnPointerUp(_mousePosition);
        return true;
    }
    if (HasChanged(_mouseButton)) return false;
    Set(_mouseButton, report.down);
    _mouseUsedLast = true;
    _anythingWentDown |= report.down;
    return true;
}

bool DeviceState::Apply(const ScrollReport& report) {
    if (!_takeover) _mouseScroll += report.notches;
    return true;
}

bool DeviceState::Apply(const KeyReport& report) {
    if (report.down && _takeover) {
        _takeover->OnKeyDown(report.key);
        return true;
    }
    // Only presses are diverted. A release goes on to the key's state, so a key held since before
    // the keyboard opened can still be let go.
    if (const Ref<TextKeyboard> keyboard = TextKeyboard::Current(); keyboard && report.down) {
        keyboard->Press(report.key);
        return true;
    }
    ButtonState& key = _keys[static_cast<int>(report.key)];
    if (key.isHeld == report.down) return true;
    // With a down and an up queued together, the down is applied and the up waits here. In the
    // next frame the flags are cleared and the up goes through.
    if (HasChanged(key)) return false;
    Set(key, report.down);
    _anythingWentDown |= report.down;
    return true;
}

bool DeviceState::Apply(const TextReport& report) {
    const Ref<TextKeyboard> keyboard = TextKeyboard::Current();
    if (!keyboard || _takeover) return true;
    report.replaces ? keyboard->Replace(report.text) : keyboard->Append(report.text);
    return true;
}

bool DeviceState::Apply(const PadReport& report) {
    if (_takeover || report.control.Device() != DeviceKind::Gamepad) return true;
    Vector2& value = _pad[report.control.Index() - KeyCount];
    const bool wasIdle = value == Vector2();
    const bool becomesIdle = report.value == Vector2();
    // Pad values have no change flags of their own, so a return to zero waits if anything at all
    // went down in this frame.
    if (becomesIdle && !wasIdle && _anythingWentDown) return false;
    value = report.control.Write(report.value);
    _anythingWentDown |= wasIdle && !becomesIdle;
    return true;
}

bool DeviceState::Apply(const ReleaseReport&) {
    if (_anythingWentDown) return false;
    Set(_mouseButton, false);
    for (ButtonState& key : _keys) Set(key, false);
    for (Touch& touch : _touches) {
        if (!HasEnded(touch)) touch.phase = TouchPhase::Cancelled;
    }
    _pad.fill({});
    return true;
}

}  // namespace Platform
