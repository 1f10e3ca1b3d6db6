#pragma once

#include <array>
#include <vector>

#include "platform/async/job.h"
#include "platform/core/global.h"

namespace Platform::Detail {

/// Holds the routines and tasks that wait, and resumes them in the order in which they began to wait.
class Scheduler {
public:
    ~Scheduler() { StopAll(); }

    bool IsCurrentStopped() const;

    /// Makes the job that is running wait.
    void Park(Wait& wait);

    void ResumeDue(WaitPhase phase);

    /// Frees the frames of the jobs that were stopped while they ran.
    void ReleaseStopped();

    void StopAll();

    int RunningCount() const { return _runningCount; }

private:
    friend class Job;

    struct Parked {
        std::shared_ptr<Job> job;
        Wait* wait;  // in the job's frame; null to resume without a test
    };

    static bool IsDue(Job& job, Wait* wait);

    std::array<std::vector<Parked>, static_cast<int>(WaitPhase::EndOfFrame) + 1> _parked;
    std::vector<std::shared_ptr<Job>> _stopped;
    Job* _current = nullptr;
    int _runningCount = 0;
};

inline Global<Scheduler> scheduler;

}  // namespace Platform::Detail
