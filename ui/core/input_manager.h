#pragma once

#include "platform/platform.h"
#include "ui/core/input_point_handler.h"

namespace Quorvane::UI {

enum class UpdateMethod { OnGui, Update };

/// Follows one pointer, the mouse or else the first touch, and routes its gestures to the controls under it.
class InputManager final : public Platform::Component {
public:
    using InputEvent = Platform::Global<Platform::Event<const RawInputData&>>;

    /// Each sampling step.
    static inline InputEvent Updated;

    /// Each step in which the pointer goes down, is held or goes up.
    static inline InputEvent InputDetected;

    /// The same, when some collider lies under it.
    static inline InputEvent Down;
    static inline InputEvent Pressed;
    static inline InputEvent Up;

    static inline Platform::Global<Core::InputPointHandler> InputPointHandler;
    static inline Platform::Global<Core::InputHoverHandler> InputHoverHandler;

    /// Start-up hook, after the first scene has loaded.
    static void Init();

    /// Switching it off ends the running gesture without a word to its controls.
    static bool Enable() { return (*_instance)->_enable; }
    static void SetEnable(bool enable);

    static UI::UpdateMethod UpdateMethod() { return (*_instance)->_updateMethod; }
    static void SetUpdateMethod(UI::UpdateMethod method) { (*_instance)->_updateMethod = method; }

    static UI::InputPoint InputPoint() { return (*_instance)->_inputPoint; }

private:
    void OnWake() override;
    void OnUpdate() override;

    void Sample(UI::UpdateMethod occasion);
    void SampleMouse();
    void SampleGuiEvent();
    void SampleFirstTouch();
    void BeginSample(int fingerId, const Platform::Vector2& position);
    void AddState(bool condition, TouchState state);
    void Process(bool withHover);

    static inline Platform::Global<Platform::Ref<InputManager>> _instance;

    bool _enable = true;
    UI::UpdateMethod _updateMethod = UpdateMethod::Update;
    UI::InputPoint _inputPoint;
};

}  // namespace Quorvane::UI
