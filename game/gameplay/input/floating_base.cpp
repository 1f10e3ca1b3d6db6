/*
 * Measures where a floating stick can rest and turns its knob's offset into axis values.
 */
#include "game/gameplay/input/floating_base.h"

#include "foundation/engine_extensions/camera_extensions.h"
#include "ui/extensions/scene_extensions.h"

namespace Quorvane::Input {

using namespace Platform;

FloatingBase::FloatingBase(const Transform& stickView, const Camera& camera)
    : stickViewBounds(RendererBoundsExtensions::GetRendererBounds(stickView)),
      cameraBounds(CameraExtensions::GetBoundsWithSafeArea(camera)) {}

Vector2 FloatingBase::Deflection(const Vector2& knob, float range) {
    // Each axis is judged alone: with a range of 2, an offset of 1 reads 0.5.
    const auto share = [=](float offset) { return Approximately(offset, 0.0f) ? 0.0f : offset / range; };
    return {share(knob.x), share(knob.y)};
}

}  // namespace Quorvane::Input
