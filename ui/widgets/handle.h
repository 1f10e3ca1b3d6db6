#pragma once

#include "platform/sprites/toolkit_sprite.h"
#include "ui/widgets/base_slider.h"

namespace Quorvane::UI {

/// The part of a slider or scroll bar that is dragged.
class Handle : public Element, public IHoldable {
public:
    static void Describe(Platform::Fields<Handle>& fields);

    /// Its box collider's.
    Platform::Vector2 Size() const override;

    /// Where the pointer grabbed it, from its centre; zero when it is not held.
    Platform::Vector2 TouchOffset() const { return _touchOffset; }

    /// Stretches sprite and collider to a length in world units.
    void UpdateSize(float size, BaseSlider::Direction orientation);

    void OnDown(const InputPoint& point) override { _touchOffset = ScreenToWorld(point.Position) - Position2D(); }
    void OnHold(const InputPoint&) override {}
    void OnRelease(const InputPoint&) override { _touchOffset = {}; }

    /// Whether a scroll bar sizes it to the visible share of its list.
    bool AdaptiveSize = true;

private:
    void OnWake() override { Measure(); }

    /// Also called ahead of waking: a scroll bar wakes before its handle.
    void Measure();

    float _minDimensions = 0.0f;  // pixels

    Platform::Ref<Platform::SlicedSprite> _sprite;
    Platform::Vector2 _originDimensions;
    std::optional<Platform::Vector2> _originSize;
    Platform::Vector2 _touchOffset;
};

}  // namespace Quorvane::UI
