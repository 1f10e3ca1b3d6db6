/*
 * Feeds mouse and touch input to on-screen controls. Sample runs before each input update and
 * passes every pointer through InputDown, InputPress and InputUp, which raycast for a control and
 * call whichever of the pressable, holdable and clickable interfaces it has. InputStorage
 * remembers which control each finger id holds. Losing or gaining focus, or disabling the
 * component, cancels all holds.
 */
#include "ui/gamepad/gamepad.h"

#include "platform/engine/application.h"
#include "platform/input/input.h"
#include "ui/core/camera_manager.h"

using namespace Platform;
using Quorvane::UI::CameraManager;

namespace Quorvane::VirtualGamepad {

bool Gamepad::InputStorage::Contains(Ref<IControl> control) const {
    // Released fingers stay in the map with a null control, so a null argument would match them if
    // it were not refused first.
    return control &&
           std::ranges::any_of(_fingers, [&](const auto& finger) { return finger.second.control == control; });
}

Ref<IControl> Gamepad::InputStorage::operator[](int id) const {
    const auto finger = _fingers.find(id);
    return finger == _fingers.end() ? nullptr : finger->second.control;
}

void Gamepad::InputStorage::Add(int id, Ref<IControl> control) {
    // A control belongs to one finger at a time: if finger 0 holds it, finger 1 gets no entry for
    // it.
    if (control && !Contains(control)) _fingers[id] = {control};
}

void Gamepad::InputStorage::Remove(int id) {
    // The entry is emptied, not erased, so a callback from Clear that ends up here does not remove
    // an element from under its loop.
    if (_fingers.contains(id)) _fingers[id] = {};
}

bool Gamepad::InputStorage::ContainsUpId(int id) const { return _fingers.contains(id) && _fingers.at(id).slidOff; }

void Gamepad::InputStorage::Clear() {
    for (auto& [id, finger] : _fingers) {
        // Emptied before the cancel, so that a callback which asks the storage again no longer
        // finds the hold.
        if (const Ref<IControl> held = std::exchange(finger, {}).control) held->OnCancel();
    }
}

void Gamepad::Describe(Fields<Gamepad>& fields) {
    fields.Optional("_useMouse", &Gamepad::_useMouse);
    fields.Optional("_useMouseInEditorOnly", &Gamepad::_useMouseInEditorOnly);
}

void Gamepad::OnWake() {
    // With the editor-only option set, the mouse is off here whatever _useMouse says.
    if (_useMouseInEditorOnly) _useMouse = false;
    Application::FocusChanged->Subscribe(this, [this](bool) { _inputStorage.Clear(); });
}

void Gamepad::OnEnable() {
    Input::BeforeUpdate->Subscribe(this, &Gamepad::Sample);
    if (!_camera) _camera = CameraManager::GetCamera(GetObject(), true);
    if (_camera) return;
    // Without a camera yet, Sample does nothing. The first added camera on this object's layer is
    // taken, and the subscription then ends itself.
    CameraManager::CameraAdded->Subscribe(this, [this](Camera& camera) {
        if (camera.GetObject().Layer() != GetObject().Layer()) return;
        _camera = &camera;
        CameraManager::CameraAdded->Unsubscribe(this);
    });
}

void Gamepad::OnDisable() {
    // Controls still held get their cancel now, as no further samples will bring them an up.
    _inputStorage.Clear();
    CameraManager::CameraAdded->Unsubscribe(this);
    Input::BeforeUpdate->Unsubscribe(this);
}

void Gamepad::Sample() {
    if (!_camera) return;
    if (_useMouse) MouseUpdate();
    TouchUpdate();
}

void Gamepad::MouseUpdate() {
    const ButtonState button = Input::MouseButton();
    // The three tests are independent and in gesture order, so a button that goes down and up
    // within one sample still gives both steps.
    if (button.wentDown) InputDown(0, Input::MousePosition());
    if (button.isHeld) InputPress(0, Input::MousePosition());
    if (button.wentUp) InputUp(0, Input::MousePosition());
}

void Gamepad::TouchUpdate() {
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: InputDown(touch.fingerId, touch.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: InputPress(touch.fingerId, touch.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Cancelled: InputUp(touch.fingerId, touch.position); break;
        }
    }
}

Vector2 Gamepad::ToWorld(const Vector2& position) const { return XY(_camera->ScreenToWorldPoint(position)); }

// Any callback may cancel the finger's hold, so each step asks the storage anew.

void Gamepad::InputDown(int id, const Vector2& position) {
    // The mouse and the first finger share an id.
    if (!IsActiveAndEnabled() || _inputStorage.Contains(id)) return;
    const Vector2 world = ToWorld(position);
    _inputStorage.Add(id, CameraManager::Raycast2D<IControl>(position));
    if (const auto pressable = _inputStorage[id].As<IPressable>()) pressable->OnDown(world);
    if (const auto holdable = _inputStorage[id].As<IHoldable>()) holdable->OnDown(world);
    // A holdable gets its first position at once, without waiting for the next sample.
    if (const auto holdable = _inputStorage[id].As<IHoldable>()) holdable->OnPress(world);
}

void Gamepad::InputPress(int id, const Vector2& position) {
    const Vector2 world = ToWorld(position);
    if (const auto holdable = _inputStorage[id].As<IHoldable>()) holdable->OnPress(world);

    const auto pressable = _inputStorage[id].As<IPressable>();
    if (!pressable) return;
    const Ref<IControl> hit = CameraManager::Raycast2D<IControl>(position);
    // The slid-off mark tells which call is due. Over a different control neither branch runs, so
    // only sliding onto empty space counts as leaving.
    if (hit == pressable && _inputStorage.ContainsUpId(id)) {
        _inputStorage.RemoveUp(id);
        pressable->OnDown(world);
    } else if (!hit && !_inputStorage.ContainsUpId(id)) {
        _inputStorage.Add(id, pressable);
        pressable->OnUp(world);
    }
}

void Gamepad::InputUp(int id, const Vector2& position) {
    const Ref<IControl> held = _inputStorage[id];
    _inputStorage.Remove(id);  // first, so that a cancel from one of these callbacks finds nothing to end again
    if (!held) return;

    const Vector2 world = ToWorld(position);
    const Ref<IControl> hit = CameraManager::Raycast2D<IControl>(position);
    if (const auto pressable = held.As<IPressable>(); pressable && hit) pressable->OnUp(world);
    // A click needs the finger to be lifted over the held control itself, while the up above
    // accepts any control beneath it.
    if (const auto clickable = held.As<IClickable>(); clickable && hit == held) clickable->OnClick();
    // A release follows wherever the finger is, and comes after the up and the click.
    if (const auto holdable = held.As<IHoldable>()) holdable->OnRelease(world);
}

}  // namespace Quorvane::VirtualGamepad
