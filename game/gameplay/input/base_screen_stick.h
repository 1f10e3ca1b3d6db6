#pragma once

#include "game/gameplay/input/screen_control.h"

namespace Quorvane::Input {

/// A floating stick that the finger drags along once it leaves the knob's range. It rests at the bottom centre.
class BaseScreenStick : public ScreenControl, public UI::IHoldable {
public:
    static void Describe(Platform::Fields<BaseScreenStick>& fields);

    BaseScreenStick() { ControlPath = "<Gamepad>/leftStick"; }

    /// Without the offset.
    Platform::Vector2 GetStickStayPosition() const;

    void OnDown(const UI::InputPoint& point) override;
    void OnHold(const UI::InputPoint& point) override;
    void OnRelease(const UI::InputPoint& point) override;

protected:
    void OnStart() override { Rest(); }

private:
    void Rest();
    void PointArrow(const Platform::Vector2& value);

    float _movementRange = 2.0f;
    bool _horizontalLock = false;
    bool _verticalLock = false;
    Platform::Ref<Platform::Transform> _stickView;
    Platform::Ref<Platform::Transform> _handle;
    Platform::Ref<Platform::Transform> _directionArrow;
    Platform::Vector2 _stickViewInactiveOffset;
};

}  // namespace Quorvane::Input
