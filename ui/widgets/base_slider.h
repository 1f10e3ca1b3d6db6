#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

class Handle;

/// Turns a held pointer into a value from 0 to 1 along its own axis, however it is turned.
class BaseSlider : public Element, public IHoldable, public IChildControlDetectable {
public:
    enum class Direction { Horizontal, Vertical };

    /// Raised by every set, also to the same value.
    Platform::Event<float> Changed;

    static void Describe(Platform::Fields<BaseSlider>& fields);

    float Value() const { return _value; }
    void SetValue(float value);

    /// Where the handle was grabbed, from its centre.
    Platform::Vector2 HandleOffset() const;

    void OnDown(const InputPoint&) override {}
    void OnHold(const InputPoint& point) override;
    void OnRelease(const InputPoint&) override {}

    Direction Type = Direction::Horizontal;
    Platform::Ref<UI::Handle> Handle;

protected:
    void OnWake() override { UpdateBounds(); }

    /// The track, in local units.
    virtual Platform::Vector2 ActiveSize() const = 0;

    /// Filters and shows a new value.
    virtual float ValueOnChange(float value) = 0;

    void UpdateBounds();
    void PlaceHandle(float value);

    /// 0 for x, 1 for y.
    int AxisIndex() const { return static_cast<int>(Type); }

private:
    Platform::Bounds _bounds;
    float _value = 0.0f;
};

}  // namespace Quorvane::UI
