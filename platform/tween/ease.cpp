/*
 * Maps a share of time to eased progress with closed formulas, and pins both ends to exactly 0 and
 * 1, so that a caller may test for the end with `==`.
 */
#include "platform/tween/ease.h"

#include "platform/core/maths.h"

namespace Platform {

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float rest = 1.0f - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
        case Ease::OutSine: return std::sin(t * Pi / 2.0f);
        case Ease::InOutSine: return (1.0f - std::cos(t * Pi)) / 2.0f;
        case Ease::InQuad:
        case Ease::InFlash: return t * t;
        case Ease::OutQuad:
        case Ease::OutFlash: return 1.0f - rest * rest;
        // The halves meet at 0.5: t = 0.25 gives 2 * 0.0625 = 0.125, and t = 0.75 mirrors it with
        // 0.875.
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * rest * rest;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.0f - rest * rest * rest;
        case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * rest * rest * rest;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
    }
    return t;
}

}  // namespace Platform
