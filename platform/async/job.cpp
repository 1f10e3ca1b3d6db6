/*
 * Drives a coroutine from its first step until it finishes or is stopped. Resuming runs the frame
 * up to its next wait and, when it has finished, hands control straight to the job that awaits it.
 * Stopping reaches down to a nested child, while the waiter is left to the frame loop. The
 * scheduler's current job and running count are kept in step along the way.
 */
#include "platform/async/job.h"

#include <stdexcept>
#include <utility>

#include "platform/async/cancellation.h"
#include "platform/async/routine.h"
#include "platform/async/scheduler_private.h"
#include "platform/core/log.h"

namespace Platform {

bool RoutineHandle::IsRunning() const {
    const auto job = _job.lock();
    return job && job->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto job = _job.lock()) job->Stop();
}

namespace Detail {

Job::~Job() {
    ReleaseFrame();
    if (!_error || _errorSeen) return;
    try {
        std::rethrow_exception(_error);
    } catch (const Cancelled&) {
    } catch (...) {
        Log::Exception(_error);
    }
}

void Job::Bind(std::coroutine_handle<> frame, ObjectId self) {
    _frame = frame;
    _self = self;
}

void Job::Resume() {
    if (_state == State::New) {
        _state = State::Running;
        ++scheduler->_runningCount;
    }
    if (_state != State::Running) return;
    if (HasLostAnObject()) return Stop();

    // The body may drop the last other reference to this job, whose members are still used after
    // it returns.
    const std::shared_ptr<Job> keepAlive = shared_from_this();
    Job* const caller = std::exchange(scheduler->_current, this);
    _onStack = true;
    _frame.resume();
    _onStack = false;
    scheduler->_current = caller;
    if (_state != State::Running || !_frame.done()) return;

    _state = State::Finished;
    --scheduler->_runningCount;
    ReleaseFrame();
    if (const auto waiter = std::exchange(_waiter, nullptr)) waiter->Resume();
}

void Job::Stop() {
    if (_state == State::Finished || _state == State::Stopped) return;
    const std::shared_ptr<Job> keepAlive = shared_from_this();
    if (_state == State::Running) --scheduler->_runningCount;
    _state = State::Stopped;

    // A frame cannot be destroyed while it executes, nor while a nested child that may use its
    // locals does; the scheduler then frees it later.
    const bool inUse = IsOnStack();
    if (const auto child = _child.lock()) child->Stop();
    if (inUse) {
        scheduler->_stopped.push_back(keepAlive);
    } else {
        ReleaseFrame();
    }
    // The waiter hears of it from the frame loop, not in the middle of whatever stopped this job.
    if (_waiter) scheduler->_parked[static_cast<int>(WaitPhase::Update)].push_back({std::move(_waiter), nullptr});
}

bool Job::Await(bool nested) {
    Job& waiter = *scheduler->_current;
    if (_waiter) throw std::logic_error("Only one coroutine at a time can await another");
    if (nested && waiter._state == State::Running) {
        _nested = true;
        waiter._child = weak_from_this();
        Resume();
    }
    // The child's first run may have stopped the waiter, which must then stay suspended.
    if (waiter._state == State::Stopped) return true;
    if (_state != State::Running) return false;
    // Set only after the first run: a nested job that finishes at once must not resume a waiter
    // still inside its own await.
    _waiter = waiter.shared_from_this();
    return true;
}

void Job::RethrowFailure() {
    // Marks the failure as delivered, which keeps the destructor from logging it as well.
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
    if (_state != State::Finished) throw Cancelled();
}

bool Job::HasLostAnObject() const { return _self.IsExpired() || (_nested && _waiter && _waiter->HasLostAnObject()); }

bool Job::IsOnStack() const {
    const auto child = _child.lock();
    return _onStack || (child && child->IsOnStack());
}

void Job::ReleaseFrame() {
    // The handle is cleared first, so a destructor in the frame that leads back here finds nothing
    // to destroy.
    if (_frame) std::exchange(_frame, nullptr).destroy();
}

}  // namespace Detail
}  // namespace Platform
