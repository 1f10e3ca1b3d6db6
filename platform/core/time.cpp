/*
 * Drives game time from a clock. BeginFrame measures the time since the last frame, caps and
 * scales it, and adds it both to game time and to a debt that NextPhysicsStep pays off in fixed
 * steps. The loop has to call NextPhysicsStep until it returns false, or Delta keeps reporting the
 * physics step. The functions of Time read this shared state, and SetScale changes it from the
 * next BeginFrame on.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "platform/core/timeline_private.h"

namespace Platform {

void Timeline::BeginFrame() {
    clock->BeginFrame();
    const double elapsed = clock->Elapsed();
    // The first frame after a suspension is as long as the one before it: the time away is not played.
    if (std::exchange(isSuspended, false)) frameStart = elapsed - unscaledDelta;
    // The cap keeps a long stall from piling up physics steps: 0.25 s at scale 1 is 12 or 13 of
    // them.
    const double duration = std::clamp(elapsed - frameStart, 0.0, double{Time::MaxFrameDuration});
    frameStart = elapsed;
    ++frame;
    unscaledDelta = static_cast<float>(duration);
    delta = unscaledDelta * scale;
    now += duration * scale;
    physicsDebt += duration * scale;
}

void Timeline::Suspend() {
    clock->BeginFrame();
    isSuspended = true;
}

bool Timeline::NextPhysicsStep() {
    inPhysicsStep = physicsDebt >= Time::PhysicsStep;
    if (inPhysicsStep) physicsDebt -= Time::PhysicsStep;
    return inPhysicsStep;
}

float Time::Delta() { return timeline->inPhysicsStep ? PhysicsStep : timeline->delta; }
float Time::UnscaledDelta() { return timeline->unscaledDelta; }
double Time::Now() { return timeline->now; }
double Time::Real() { return timeline->clock->Elapsed(); }
std::int64_t Time::Frame() { return timeline->frame; }
void Time::SetScale(float scale) { timeline->scale = std::max(scale, 0.0f); }
float Time::PhysicsInterpolation() { return std::min(static_cast<float>(timeline->physicsDebt) / PhysicsStep, 1.0f); }

Calendar::UtcTime Calendar::UtcNow() { return timeline->clock->WallTime(); }

Calendar::LocalTime Calendar::ToLocal(UtcTime time) {
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
    std::tm local{};
    // localtime_r need not read the time zone setting itself.
    tzset();
    localtime_r(&seconds, &local);
    // The offset is added to the full time, not to `seconds`, so fractions of a second survive.
    return LocalTime(time.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

double SystemClock::Elapsed() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - _launch).count();
}

Calendar::UtcTime SystemClock::WallTime() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

Calendar::UtcTime ScriptedClock::WallTime() const {
    return _launchTime + std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<double>(_elapsed));
}

}  // namespace Platform
