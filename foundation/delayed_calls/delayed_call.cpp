/*
 * Turns each delayed call into a routine on one persistent component, made on first use. The
 * routine waits, then runs its action unless that is empty.
 */
#include "foundation/delayed_calls/delayed_call.h"

#include "platform/async/waits.h"
#include "platform/core/global.h"
#include "platform/scene/scene.h"

using namespace Platform;

namespace {
Global<Ref<DelayedCall>> instance;
}

DelayedCall& DelayedCall::Instance() {
    if (!*instance) *instance = CreatePersistent<DelayedCall>("DelayedCall");
    return **instance;
}

RoutineHandle DelayedCall::Run(float delay, Action action) {
    return Instance().StartRoutine(RunRoutine(std::move(action), delay));
}

RoutineHandle DelayedCall::Run(int framesDelay, Action action) {
    return Instance().StartRoutine(RunRoutine(std::move(action), framesDelay));
}

Routine DelayedCall::RunRoutine(Action action, float delay) {
    co_await Seconds(delay);
    if (action) action();
}

Routine DelayedCall::RunRoutine(Action action, int framesDelay) {
    // This wait takes up the current frame, so a delay of 2 runs the action at the third end of
    // frame from here.
    co_await EndOfFrame();
    for (; framesDelay > 0; --framesDelay) co_await EndOfFrame();
    if (action) action();
}
