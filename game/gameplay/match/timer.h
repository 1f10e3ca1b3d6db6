#pragma once

#include <chrono>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace Ravelmark::Gameplay {

/// A stopwatch that counts whole seconds of game time on a host component.
class Timer final : public Platform::Object {
public:
    Platform::Event<> Tick;
    Platform::Event<> Stopped;

    explicit Timer(Platform::Component& routineHost) : _routineHost(&routineHost) {}
    ~Timer() override { _timerRoutine.Stop(); }

    bool IsStarted() const { return _timerRoutine.IsRunning(); }
    std::chrono::seconds Duration() const { return _duration; }

    void Start();
    /// And back to zero.
    void Stop();

private:
    Platform::Routine Count();

    Platform::Ref<Platform::Component> _routineHost;
    Platform::RoutineHandle _timerRoutine;
    std::chrono::seconds _duration{};
};

}  // namespace Ravelmark::Gameplay
