#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "platform/async/job.h"

namespace Platform {

namespace Detail {

template <class T>
struct TaskJob : Job {
    std::optional<T> result;
};

template <>
struct TaskJob<void> : Job {};

template <class T>
struct TaskResult : Promise<TaskJob<T>> {
    using Promise<TaskJob<T>>::Promise;
    void return_value(T value) { this->_job->result.emplace(std::move(value)); }
};

template <>
struct TaskResult<void> : Promise<TaskJob<void>> {
    using Promise::Promise;
    void return_void() {}
};

/// A task's first step: runs it at once, under the scheduler's eye.
struct StartAtOnce : std::suspend_always {
    Job* job;
    void await_suspend(std::coroutine_handle<>) const { job->Resume(); }
};

}  // namespace Detail

/// A coroutine that runs as soon as it is called, and goes on whether or not the caller keeps or awaits it.
/// As a member of an `Object` (or with one as its first parameter) it is dropped when that object is destroyed;
/// whoever awaits it then gets `Cancelled`. A failure goes to the one coroutine that awaits it, or else to the log.
template <class T = void>
class Task {
public:
    struct promise_type : Detail::TaskResult<T> {
        using Detail::TaskResult<T>::TaskResult;

        Task get_return_object() {
            return Task(this->MakeJob(std::coroutine_handle<promise_type>::from_promise(*this)));
        }
        Detail::StartAtOnce initial_suspend() { return {{}, this->_job}; }
    };

    /// A task that has nothing to do.
    Task() = default;

    bool IsRunning() const { return _job && _job->IsRunning(); }

    /// Drops the task at its current wait.
    void Stop() const {
        if (_job) _job->Stop();
    }

    /// The result of a task that has ended; throws its failure.
    T Result() const {
        if (_job) _job->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return _job ? std::move(*_job->result) : T{};
    }

    bool await_ready() const { return !_job; }
    bool await_suspend(std::coroutine_handle<>) const { return _job->Await(false); }
    T await_resume() const { return Result(); }

private:
    explicit Task(std::shared_ptr<Detail::TaskJob<T>> job) : _job(std::move(job)) {}

    std::shared_ptr<Detail::TaskJob<T>> _job;
};

}  // namespace Platform
