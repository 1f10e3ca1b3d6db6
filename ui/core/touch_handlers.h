#pragma once

#include "ui/core/input_data.h"

namespace Quorvane::UI::Core {

/// Turns the steps of one gesture into the calls of one capability of one control.
/// Any of those calls may end the gesture, and so reset the handler, or destroy the control.
class ITouchHandler {
public:
    virtual ~ITouchHandler() = default;

    virtual void OnDown(const InputData& data) = 0;
    virtual void OnPress(const InputData& data) = 0;
    virtual void OnUp(const InputData& data) = 0;
    virtual void OnReset() = 0;
};

/// Clicks a control that the pointer is lifted from, unless the control itself has moved, as in a scrolling list.
class ClickableHandler final : public ITouchHandler {
public:
    static constexpr float HorizontalDragDetectionOffset = 0.5f;  // world units
    static constexpr float VerticalDragDetectionOffset = 0.5f;

    bool IsTouchDragged() const { return _isHorizontalTouchDragged || _isVerticalTouchDragged; }

    void OnDown(const InputData& data) override;
    void OnPress(const InputData& data) override;
    void OnUp(const InputData& data) override;
    void OnReset() override { *this = {}; }

private:
    Platform::Ref<IClickable> _control;
    Platform::Vector3 _positionOnDown;
    int _frame = 0;
    bool _isHorizontalTouchDragged = false;
    bool _isVerticalTouchDragged = false;
};

class PressableHandler final : public ITouchHandler {
public:
    void OnDown(const InputData& data) override;
    void OnPress(const InputData& data) override;
    void OnUp(const InputData& data) override;
    void OnReset() override { *this = {}; }

private:
    Platform::Ref<IPressable> _control;
    Platform::Ref<IPressable> _currentControl;  // the same while the pointer is on it
};

class HoldableHandler final : public ITouchHandler {
public:
    void OnDown(const InputData& data) override;
    void OnPress(const InputData& data) override;
    void OnUp(const InputData& data) override;
    void OnReset() override { _control = {}; }

private:
    Platform::Ref<IHoldable> _control;
};

/// Tells controls when the mouse comes, stays, scrolls and goes.
class InputHoverHandler {
public:
    void Handle(const RawHoverInputData& data);

private:
    std::vector<Platform::Ref<IHoverable>> _hoverableHandlers;
};

}  // namespace Quorvane::UI::Core
