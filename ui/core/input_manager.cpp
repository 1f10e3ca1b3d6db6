/*
 * Samples one pointer and turns each sample into events, gesture calls and hover handling. Samples
 * come from `OnUpdate` or from the GUI pass, whichever matches `_updateMethod`; each is built up
 * in `_inputPoint`, tested against the colliders under it, raised to listeners and then passed to
 * `InputPointHandler`. Pages closing, popups and message boxes opening or closing, and focus
 * changes all cancel the running gesture. `Init` has to run before the static accessors are used,
 * since they reach the object through `_instance`.
 */
#include "ui/core/input_manager.h"

#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "ui/core/camera_manager.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

TouchState StateOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return TouchState::Down;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: return TouchState::Pressed;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled: return TouchState::Up;
    }
    throw std::out_of_range("phase");
}

}  // namespace

void InputManager::Init() {
    *_instance = CreatePersistent<InputManager>("InputManager");
    // Registration order is call order: `Engage` walks the processors from first to last, so a
    // control with all three capabilities hears through its hold handler first and its click
    // handler last.
    InputPointHandler->AddProcessor<IHoldable, Core::HoldableHandler>();
    InputPointHandler->AddProcessor<IPressable, Core::PressableHandler>();
    InputPointHandler->AddProcessor<IClickable, Core::ClickableHandler>();
}

void InputManager::SetEnable(bool enable) {
    (*_instance)->_enable = enable;
    // `Sample` returns early while disabled, so a gesture left running would not see its up.
    if (!enable) InputPointHandler->Clear();
}

void InputManager::OnWake() {
    // The argument is ignored, so gaining focus cancels just as losing it does.
    const auto cancel = [](const auto&) { InputPointHandler->Cancel(); };
    BasePage::CloseStart->Subscribe(this, cancel);
    BasePopup::OpenStart->Subscribe(this, cancel);
    BasePopup::CloseStart->Subscribe(this, cancel);
    BaseMessageBox::OpenStart->Subscribe(this, cancel);
    BaseMessageBox::CloseStart->Subscribe(this, cancel);
    Application::FocusChanged->Subscribe(this, cancel);
    // Subscribed whatever the method is; `Sample` filters by occasion, which lets
    // `SetUpdateMethod` switch at any time.
    Gui::Pass->Subscribe(this, [this] { Sample(UpdateMethod::OnGui); });
}

void InputManager::OnUpdate() { Sample(UpdateMethod::Update); }

void InputManager::Sample(UI::UpdateMethod occasion) {
    if (!_enable || occasion != _updateMethod) return;
    ++_inputPoint.Frame;
    // A present mouse wins: touches are looked at only without one.
    if (Input::IsMousePresent()) {
        occasion == UpdateMethod::OnGui ? SampleGuiEvent() : SampleMouse();
        Process(true);
    } else if (!Input::Touches().empty()) {
        SampleFirstTouch();
        Process(false);
    } else {
        Updated->Raise({.Point = _inputPoint});
    }
}

void InputManager::SampleMouse() {
    const ButtonState button = Input::MouseButton();
    // Has to come before `AddState`, as it resets the state to `None`. The states then add up: a
    // button that went down and up within one step gives both flags, and `Process` runs the whole
    // click at once.
    BeginSample(0, Input::MousePosition());
    AddState(button.wentDown, TouchState::Down);
    AddState(button.wentUp, TouchState::Up);
    AddState(button.isHeld, TouchState::Pressed);
}

void InputManager::SampleGuiEvent() {
    const Gui::PointerEvent& event = Gui::CurrentEvent();
    // GUI positions count downwards from the top, so y is flipped: on a screen 1080 high, 100
    // becomes 980.
    BeginSample(0, {event.position.x, Screen::Size().y - event.position.y});
    if (event.button != 0) return;
    AddState(event.type == Gui::PointerEvent::Type::MouseDown, TouchState::Down);
    AddState(event.type == Gui::PointerEvent::Type::MouseUp, TouchState::Up);
    AddState(event.IsMouse(), TouchState::Pressed);
}

void InputManager::SampleFirstTouch() {
    const Touch& touch = Input::Touches().front();
    BeginSample(touch.fingerId, touch.position);
    AddState(true, StateOf(touch.phase));
}

void InputManager::BeginSample(int fingerId, const Vector2& position) {
    _inputPoint.FingerId = fingerId;
    // Stays one pixel inside the screen: at a width of 1920, x is held between 1 and 1919.
    _inputPoint.Position = glm::clamp(position, Vector2(1.0f), Screen::Size() - 1.0f);
    _inputPoint.TouchState = TouchState::None;
}

void InputManager::AddState(bool condition, TouchState state) {
    if (condition) _inputPoint.TouchState = _inputPoint.TouchState | state;
}

void InputManager::Process(bool withHover) {
    const RaycastResult hit = CameraManager::Raycast(_inputPoint.Position);
    _inputPoint.WorldPosition = hit.WorldPosition;
    // Copies the point, so `WorldPosition` has to be set before.
    const RawInputData data{hit.Controls, _inputPoint};
    const bool down = _inputPoint.HasPointState(TouchState::Down);
    const bool pressed = _inputPoint.HasPointState(TouchState::Pressed);
    const bool up = _inputPoint.HasPointState(TouchState::Up);

    if (down || pressed || up) InputDetected->Raise(data);
    if (hit.IsValid && down) Down->Raise(data);
    if (hit.IsValid && pressed) Pressed->Raise(data);
    if (hit.IsValid && up) Up->Raise(data);
    Updated->Raise(data);

    // Unlike the events above, this does not ask for a hit: a pointer lifted over nothing must
    // still end its gesture.
    if (down) InputPointHandler->DownHandling(data);
    if (pressed) InputPointHandler->PressedHandling(data);
    if (up) {
        InputPointHandler->UpHandling(data);
        InputPointHandler->Clear();
    }
    if (withHover) InputHoverHandler->Handle({hit.Controls, {_inputPoint, Input::MouseScroll()}});
}

}  // namespace Quorvane::UI
