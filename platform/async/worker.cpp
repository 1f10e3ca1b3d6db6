/*
 * Runs posted work on one background thread, in the order of posting. An entry stays in the queue
 * until it has run, so waiting for an empty queue means waiting for the work itself. The task form
 * polls a shared outcome once a frame and rethrows the work's failure in the coroutine, not on the
 * thread.
 */
#include "platform/async/worker.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/async/waits.h"
#include "platform/core/log.h"
#include "platform/core/timeline_private.h"

namespace Platform {
namespace {

class Worker {
public:
    ~Worker() {
        {
            const std::lock_guard lock(_mutex);
            _closing = true;
        }
        _changed.notify_all();
        _thread.join();
    }

    void Post(std::function<void()> work) {
        {
            const std::lock_guard lock(_mutex);
            _queue.push_back(std::move(work));
        }
        // Wakes everyone, because the thread and callers of `Finish` wait on the same condition
        // variable.
        _changed.notify_all();
    }

    void Finish() {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _queue.empty(); });
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _changed.wait(lock, [this] { return _closing || !_queue.empty(); });
            // Closing alone does not end the loop: work already posted still runs first.
            if (_queue.empty()) return;
            std::function<void()> work = std::move(_queue.front());
            lock.unlock();
            Log::Guarded(work);
            // Destroys the captures while the lock is free and before the work counts as done.
            work = nullptr;
            lock.lock();
            _queue.pop_front();  // only now, so that an empty queue means that all is done
            _changed.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _queue;
    bool _closing = false;
    // Declared last, so that the members it uses exist when the thread starts.
    std::thread _thread{&Worker::Serve, this};
};

Global<Worker> worker;

}  // namespace

void PostToWorker(std::function<void()> work) { worker->Post(std::move(work)); }

void FinishWorkerQueue() {
    if (worker.Exists()) worker->Finish();
}

Task<> RunOnWorker(std::function<void()> work) {
    struct Outcome {
        std::exception_ptr error;
        std::atomic<bool> done = false;
    };
    // Shared, because the task may be dropped while its work is still queued or running.
    const auto outcome = std::make_shared<Outcome>();
    PostToWorker([outcome, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            outcome->error = std::current_exception();
        }
        // Stored after the error, so whoever reads true also sees the error.
        outcome->done = true;
    });

    co_await NextFrame();
    // With a clock that does not run by itself, the work is finished within this frame, however
    // long it takes.
    if (!timeline->clock->RunsByItself()) FinishWorkerQueue();
    co_await WaitUntil([&] { return outcome->done.load(); });
    if (outcome->error) std::rethrow_exception(std::exchange(outcome->error, nullptr));
}

}  // namespace Platform
