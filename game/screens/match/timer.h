#pragma once

#include <optional>

#include "platform/platform.h"

namespace Ravelmark {

/// A countdown in game time that runs on a host component.
class Timer final : public Platform::Object {
public:
    /// With the seconds that remain, at the start of each step.
    Platform::Event<float> Tick;
    Platform::Event<> Elapsed;

    explicit Timer(Platform::Component& routineHost) : _routineHost(&routineHost) {}

    /// Refused until `Stop`, even when the last count has elapsed.
    void Start(float seconds, float step);
    void Stop();

    /// While set the count stands still; afterwards its current step starts over.
    bool Pause = false;

private:
    Platform::Routine Count(float seconds, float step);

    Platform::Ref<Platform::Component> _routineHost;
    std::optional<Platform::RoutineHandle> _timerRoutine;
};

}  // namespace Ravelmark
