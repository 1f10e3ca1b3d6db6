#pragma once

#include <cstdint>

/// The frame loop's clocks, in seconds.
namespace Platform::Time {

inline constexpr float PhysicsStep = 0.02f;
inline constexpr float MaxFrameDuration = 0.25f;

/// The frame's scaled duration; `PhysicsStep` inside a physics step.
float Delta();
float UnscaledDelta();

/// Scaled game time at the start of this frame.
double Now();

/// Real time since launch.
double Real();

/// 0 during start-up, 1 in the first frame.
std::int64_t Frame();

void SetScale(float scale);

/// How far the frame has run past the last physics step, from 0 to 1.
float PhysicsInterpolation();

}  // namespace Platform::Time
