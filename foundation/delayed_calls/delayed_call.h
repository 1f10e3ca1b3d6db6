#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

/// Runs an action later. Pending calls survive scene loads, so an action must check that what it touches still lives.
class DelayedCall final : public Platform::Component {
public:
    static DelayedCall& Instance();

    /// After that many seconds of scaled game time.
    static Platform::RoutineHandle Run(float delay, Platform::Action action);

    /// At the end of the frame that lies that many frames ahead; of this one for 0 or less.
    static Platform::RoutineHandle Run(int framesDelay, Platform::Action action);

    static void Stop(const Platform::RoutineHandle& handle) { handle.Stop(); }
    static void StopAll() { Instance().StopAllRoutines(); }

private:
    static Platform::Routine RunRoutine(Platform::Action action, float delay);
    static Platform::Routine RunRoutine(Platform::Action action, int framesDelay);
};
