#pragma once

#include "platform/async/job.h"

namespace Platform {

/// A coroutine that does nothing until a component starts it, or another coroutine awaits it as one of its own steps.
class [[nodiscard]] Routine {
public:
    struct promise_type : Detail::Promise<Detail::Job> {
        using Promise::Promise;

        Routine get_return_object() {
            return Routine(MakeJob(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
    };

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>) const { return _job->Await(true); }
    void await_resume() const { _job->RethrowFailure(); }

private:
    friend class Component;
    friend class RoutineHandle;

    explicit Routine(std::shared_ptr<Detail::Job> job) : _job(std::move(job)) {}

    std::shared_ptr<Detail::Job> _job;
};

/// Names a routine. It may be empty, and may outlive the routine. Awaiting it waits until the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const Routine& routine) : _job(routine._job) {}

    bool IsRunning() const;

    /// A routine may stop itself: it then runs on up to its next wait, but no longer counts as running.
    void Stop() const;

private:
    std::weak_ptr<Detail::Job> _job;
};

namespace Detail {
class RoutineEnd final : public Wait {
public:
    explicit RoutineEnd(RoutineHandle routine) : _routine(std::move(routine)) {}
    bool IsOver() override { return !_routine.IsRunning(); }

private:
    bool IsOverAtOnce() override { return IsOver(); }

    RoutineHandle _routine;
};
}  // namespace Detail

inline Detail::RoutineEnd operator co_await(RoutineHandle routine) { return Detail::RoutineEnd(std::move(routine)); }

}  // namespace Platform
