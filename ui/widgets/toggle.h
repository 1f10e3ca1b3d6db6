#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

class Toggle;

/// A toggle's knob.
class ToggleIndicator final : public Element {
public:
    static void Describe(Platform::Fields<ToggleIndicator>& fields);

    /// Rests the knob at a local x, showing the state of that side.
    void MoveTo(float x);

    /// Slides it within the toggle's borders.
    void SetPosition(const Toggle& toggle, float x);

    float SizeX = 0.0f;  // local units

private:
    std::string _onStateSpriteName;
    std::string _offStateSpriteName;
};

/// A switch that is tapped to flip, or whose knob is dragged to a side.
class Toggle : public Element, public IHoldable {
public:
    /// Raised by every set, also to the same value.
    Platform::Event<bool> Changed;

    static void Describe(Platform::Fields<Toggle>& fields);

    bool Value() const { return _value; }
    void SetValue(bool value);

    /// The knob's local x at the two ends.
    float LeftBorder() const { return -RightBorder(); }
    float RightBorder() const;

    void OnDown(const InputPoint& point) override;
    void OnHold(const InputPoint& point) override;
    void OnRelease(const InputPoint& point) override;

    Platform::Ref<ToggleIndicator> Indicator;

private:
    void RestIndicator() { Indicator->MoveTo(_value ? RightBorder() : LeftBorder()); }

    bool _value = false;

    Platform::Vector2 _indicatorPositionOnTouch;
    Platform::Vector2 _touchDownPosition;
    Platform::Vector2 _touchPosition;
    bool _isTouchDragged = false;
};

}  // namespace Quorvane::UI
