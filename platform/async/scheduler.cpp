/*
 * Keeps suspended jobs in one list per phase and resumes those whose wait is over. A job stopped
 * while it runs is not parked again at its next wait; its frame is kept aside and freed in a
 * separate step. Shutting down stops parked jobs until no list has an entry left.
 */
#include <algorithm>
#include <utility>

#include "platform/async/scheduler_private.h"
#include "platform/core/log.h"

namespace Platform {

bool Wait::await_suspend(std::coroutine_handle<>) {
    if (Detail::scheduler->IsCurrentStopped()) return true;
    if (IsOverAtOnce()) return false;
    Detail::scheduler->Park(*this);
    return true;
}

int RunningJobCount() { return Detail::scheduler->RunningCount(); }

namespace Detail {

bool Scheduler::IsCurrentStopped() const { return _current->_state == Job::State::Stopped; }

void Scheduler::Park(Wait& wait) {
    _parked[static_cast<int>(wait.Phase())].push_back({_current->shared_from_this(), &wait});
}

bool Scheduler::IsDue(Job& job, Wait* wait) {
    // True means that the entry leaves the list, not that its wait is over. The state is tested
    // first because `wait` points into the job's frame, which may be gone after a stop.
    if (job._state != Job::State::Running || job.HasLostAnObject() || !wait) return true;
    try {
        return wait->IsOver();
    } catch (...) {
        Log::Exception(std::current_exception());
        job.Stop();
        return true;
    }
}

void Scheduler::ResumeDue(WaitPhase phase) {
    std::vector<Parked>& list = _parked[static_cast<int>(phase)];
    const std::size_t count = list.size();  // whoever begins to wait meanwhile is for the next round
    std::size_t kept = 0;
    // With A, B and C parked and only B due, A and C end up in slots 0 and 1, slot 2 is erased,
    // and whatever B parked behind them stays. Indices survive the reallocation that parking can
    // cause.
    for (std::size_t index = 0; index < count; ++index) {
        Parked parked = std::move(list[index]);
        if (IsDue(*parked.job, parked.wait)) {
            parked.job->Resume();
        } else {
            list[kept++] = std::move(parked);
        }
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

void Scheduler::ReleaseStopped() {
    for (std::size_t index = 0; index < _stopped.size(); ++index) _stopped[index]->ReleaseFrame();
    _stopped.clear();
}

void Scheduler::StopAll() {
    // Stopping a job parks whoever awaited it.
    while (!std::ranges::all_of(_parked, &std::vector<Parked>::empty)) {
        for (std::vector<Parked>& list : _parked) {
            // Each list is emptied before its jobs stop, because stopping can add waiters to the
            // Update list.
            for (const Parked& parked : std::exchange(list, {})) parked.job->Stop();
        }
    }
    ReleaseStopped();
}

}  // namespace Detail
}  // namespace Platform
