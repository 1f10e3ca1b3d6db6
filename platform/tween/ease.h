#pragma once

namespace Platform {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InCirc,
    InFlash,
    OutFlash,
};

/// The eased progress for a share `t` of the time; 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

}  // namespace Platform
