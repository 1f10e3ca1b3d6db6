#pragma once

#include "platform/render/camera.h"

namespace Quorvane::Input {

/// What the two floating sticks share: where the screen's bottom edge lets their base rest, and their axes' reading.
struct FloatingBase {
    /// Measures the base and the camera's safe area anew.
    FloatingBase(const Platform::Transform& stickView, const Platform::Camera& camera);

    /// A knob's offset as a share of its range; what is next to nothing is exactly 0.
    static Platform::Vector2 Deflection(const Platform::Vector2& knob, float range);

    float RestingY() const { return cameraBounds.Min().y + stickViewBounds.Extents().y; }

    Platform::Bounds stickViewBounds;
    Platform::Bounds cameraBounds;
};

}  // namespace Quorvane::Input
