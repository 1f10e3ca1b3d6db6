#pragma once

#include "ui/widgets/handle.h"

namespace Quorvane::UI {

/// A slider over its box collider, which may snap to equal steps and stretch a sprite up to its value.
class Slider : public BaseSlider {
public:
    static void Describe(Platform::Fields<Slider>& fields);

    float Step() const { return 1.0f / static_cast<float>(_anchorsCount); }

    /// The nearest step; from halfway, the lower one.
    float GetNearestAnchor(float value) const;

    Platform::Ref<Platform::SlicedSprite> ProgressSprite;

protected:
    void OnWake() override;
    Platform::Vector2 ActiveSize() const override;
    float ValueOnChange(float value) override;

private:
    void UpdateElements(float value);

    int _anchorsCount = 0;  // 0 for no steps

    Platform::Vector2 _originDimensions;
};

}  // namespace Quorvane::UI
