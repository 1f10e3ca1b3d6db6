#pragma once

#include <memory>

#include "platform/core/clock.h"
#include "platform/core/global.h"

namespace Platform {

/// The frame loop's side of `Time` and `Calendar`.
struct Timeline {
    void BeginFrame();

    /// A round of the loop in which the game is suspended: the clock goes on, the game's time does not.
    void Suspend();

    /// Enters the next physics step that is due in this frame; false, and outside any step, when none is.
    bool NextPhysicsStep();

    std::shared_ptr<Clock> clock = std::make_shared<SystemClock>();
    double frameStart = 0.0;  // on the clock
    double now = 0.0;
    double physicsDebt = 0.0;  // scaled time that no physics step has covered yet
    std::int64_t frame = 0;
    float scale = 1.0f;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    bool inPhysicsStep = false;
    bool isSuspended = false;  // since the last frame
};

inline Global<Timeline> timeline;

}  // namespace Platform
