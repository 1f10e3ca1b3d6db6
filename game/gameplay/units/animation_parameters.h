#pragma once

#include "platform/animation/animator_controller.h"

/// What a unit feeds to its animator.
namespace Ravelmark::Gameplay::AnimationParameters {

inline constexpr Platform::AnimatorParameter State{"State"};
inline constexpr Platform::AnimatorParameter Speed{"Speed"};  // squared
inline constexpr Platform::AnimatorParameter XHit{"XHit"};
inline constexpr Platform::AnimatorParameter ZHit{"ZHit"};
inline constexpr Platform::AnimatorParameter MovementSpeedFactor{"MovementSpeedFactor"};

}  // namespace Ravelmark::Gameplay::AnimationParameters
