/*
 * Counts down in steps by a routine on the host, raising Tick before each step and Elapsed after
 * the last.
 */
#include "game/screens/match/timer.h"

using namespace Platform;

namespace Ravelmark {

void Timer::Start(float seconds, float step) {
    if (_timerRoutine) return Log::Error("[Timer] Already started: {}", _routineHost->GetObject().Name());
    Pause = false;
    _timerRoutine = _routineHost->StartRoutine(Count(seconds, step));
}

void Timer::Stop() {
    if (const auto routine = std::exchange(_timerRoutine, std::nullopt)) routine->Stop();
}

Routine Timer::Count(float seconds, float step) {
    // Start(2.5, 1) ticks 2.5, 1.5 and 0.5, then elapses after three whole steps; zero seconds
    // elapse without a tick.
    for (float remaining = seconds; remaining > 0.0f; remaining -= step) {
        Tick.Raise(remaining);
        for (std::optional<Seconds> wait(step); Pause || !wait->IsOver();) {
            if (Pause) wait.emplace(step);
            co_await NextFrame();
        }
    }
    Elapsed.Raise();
}

}  // namespace Ravelmark
