/*
 * Counts seconds in a routine on the host component; Stop ends the routine and resets the count.
 */
#include "game/gameplay/match/timer.h"

#include "platform/async/waits.h"

namespace Ravelmark::Gameplay {

void Timer::Start() {
    if (IsStarted()) return Platform::Log::Warning("Таймер уже запущен!");
    _timerRoutine = _routineHost->StartRoutine(Count());
}

void Timer::Stop() {
    // Raised before the reset, so listeners can still read the final duration.
    Stopped.Raise();
    _duration = {};
    _timerRoutine.Stop();
}

Platform::Routine Timer::Count() {
    while (true) {
        co_await Platform::Seconds(1.0);
        ++_duration;
        Tick.Raise();
    }
}

}  // namespace Ravelmark::Gameplay
