#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>

#include "platform/core/object.h"

namespace Platform {

/// The point of the frame at which a wait is tested.
enum class WaitPhase { PhysicsStep, Update, AfterTweens, EndOfFrame };

/// Base of everything that a routine or task can wait for: tested once in each of its phases until it is over.
class Wait {
public:
    explicit Wait(WaitPhase phase = WaitPhase::Update) : _phase(phase) {}

    virtual bool IsOver() = 0;
    WaitPhase Phase() const { return _phase; }

    bool await_ready() const { return false; }
    bool await_suspend(std::coroutine_handle<>);
    void await_resume() const {}

protected:
    Wait(const Wait&) = default;
    ~Wait() = default;

    /// Whether to go on without waiting at all.
    virtual bool IsOverAtOnce() { return false; }

private:
    WaitPhase _phase;
};

/// How many routines and tasks have begun and not ended.
int RunningJobCount();

namespace Detail {

/// One run of a coroutine, routine or task alike. It owns the coroutine's frame.
class Job : public std::enable_shared_from_this<Job> {
public:
    enum class State { New, Running, Finished, Stopped };

    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    ~Job();

    void Bind(std::coroutine_handle<> frame, ObjectId self);

    /// Runs the coroutine up to its next wait.
    void Resume();
    void Stop();
    void Fail(std::exception_ptr error) { _error = std::move(error); }

    /// False also when the object that the coroutine belongs to is gone.
    bool IsRunning() const { return _state == State::Running && !_self.IsExpired(); }

    /// Makes the running coroutine wait for this one; false when there is nothing left to wait for.
    /// A nested job is started here, and stops with the one that waits for it.
    bool Await(bool nested);

    /// Throws what ended the coroutine, unless it ran to its end.
    void RethrowFailure();

private:
    friend class Scheduler;

    bool HasLostAnObject() const;
    bool IsOnStack() const;
    void ReleaseFrame();

    std::coroutine_handle<> _frame;
    ObjectId _self;
    State _state = State::New;
    bool _onStack = false;
    bool _nested = false;
    bool _errorSeen = false;
    std::exception_ptr _error;
    std::shared_ptr<Job> _waiter;
    std::weak_ptr<Job> _child;
};

/// What the promises of routines and tasks share. A member coroutine of an `Object` is tied to that object.
template <class JobType>
class Promise {
public:
    Promise() = default;

    template <class First, class... Rest>
    explicit Promise([[maybe_unused]] const First& first, const Rest&...) {
        if constexpr (std::derived_from<First, Object>) _self = static_cast<const Object&>(first).Id();
    }

    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { _job->Fail(std::current_exception()); }

protected:
    std::shared_ptr<JobType> MakeJob(std::coroutine_handle<> frame) {
        auto job = std::make_shared<JobType>();
        job->Bind(frame, _self);
        _job = job.get();
        return job;
    }

    JobType* _job = nullptr;

private:
    ObjectId _self;
};

}  // namespace Detail
}  // namespace Platform
