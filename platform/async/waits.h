#pragma once

#include <functional>

#include "platform/async/cancellation.h"
#include "platform/async/job.h"
#include "platform/core/time.h"

/// What a routine or task can `co_await`, besides another routine, a task and a tween.
namespace Platform {

class NextFrame final : public Wait {
public:
    bool IsOver() override { return Time::Frame() > _frame; }

private:
    std::int64_t _frame = Time::Frame();
};

/// Until just after the next physics step.
class NextPhysicsStep final : public Wait {
public:
    NextPhysicsStep() : Wait(WaitPhase::PhysicsStep) {}
    bool IsOver() override { return true; }
};

/// Until this frame has been drawn; from there, until the next one has.
class EndOfFrame final : public Wait {
public:
    EndOfFrame() : Wait(WaitPhase::EndOfFrame) {}
    bool IsOver() override { return true; }
};

/// Waits at least one frame, until that much time has passed on a clock. Throws `Cancelled` once the token is.
template <double (*Now)()>
class Delay final : public Wait {
public:
    explicit Delay(double seconds, CancellationToken token = {}) : _due(Now() + seconds), _token(std::move(token)) {}

    bool IsOver() override { return _token.IsCancelled() || (Time::Frame() > _frame && Now() >= _due - Tolerance); }

    void await_resume() const {
        if (_token.IsCancelled()) throw Cancelled();
    }

private:
    static constexpr double Tolerance = 1e-5;  // sums of frame durations fall just short of round numbers

    double _due;
    std::int64_t _frame = Time::Frame();
    CancellationToken _token;
};

/// Scaled game time.
using Seconds = Delay<&Time::Now>;
using RealSeconds = Delay<&Time::Real>;

/// Tests the condition at once, and then once a frame.
class WaitUntil final : public Wait {
public:
    explicit WaitUntil(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    bool IsOverAtOnce() override { return _condition(); }

    std::function<bool()> _condition;
};

}  // namespace Platform
