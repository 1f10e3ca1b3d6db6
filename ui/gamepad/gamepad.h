#pragma once

#include <map>

#include "ui/gamepad/control.h"

namespace Quorvane::VirtualGamepad {

/// Hands every finger, and the mouse if allowed, to the on-screen control on which it came down.
class Gamepad : public Platform::Component {
public:
    /// Which control each finger holds. A control has one finger at most.
    class InputStorage {
    public:
        bool Contains(Platform::Ref<IControl> control) const;
        bool Contains(int id) const { return static_cast<bool>((*this)[id]); }
        Platform::Ref<IControl> operator[](int id) const;

        /// Nothing for no control, or for one that is held.
        void Add(int id, Platform::Ref<IControl> control);
        void Remove(int id);

        /// The pressable that a finger has slid off.
        bool ContainsUpId(int id) const;
        void Add(int id, Platform::Ref<IPressable> slidOff) { _fingers[id].slidOff = slidOff; }
        void RemoveUp(int id) { _fingers[id].slidOff = {}; }

        /// Cancels every held control.
        void Clear();

    private:
        struct Finger {
            Platform::Ref<IControl> control;
            Platform::Ref<IPressable> slidOff;
        };

        std::map<int, Finger> _fingers;
    };

    static void Describe(Platform::Fields<Gamepad>& fields);

    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void MouseUpdate();
    virtual void TouchUpdate();

    /// Positions are screen pixels.
    virtual void InputDown(int id, const Platform::Vector2& position);
    virtual void InputPress(int id, const Platform::Vector2& position);
    virtual void InputUp(int id, const Platform::Vector2& position);

private:
    void Sample();
    Platform::Vector2 ToWorld(const Platform::Vector2& position) const;

    bool _useMouse = true;
    bool _useMouseInEditorOnly = true;

    InputStorage _inputStorage;
    Platform::Ref<Platform::Camera> _camera;
};

}  // namespace Quorvane::VirtualGamepad
