#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/async/task.h"

namespace Platform {

/// Queues work for the engine's one worker thread, which does it in order and finishes all of it before shutdown.
/// The work must not touch the scene or a `Global`. What it throws is logged.
void PostToWorker(std::function<void()> work);

/// Blocks until the worker has done all that is queued.
void FinishWorkerQueue();

/// Does the work on the worker thread and ends on the main thread, in a later frame. What it throws fails the task.
Task<> RunOnWorker(std::function<void()> work);

/// The same for work with a result.
template <class T>
Task<T> ComputeOnWorker(std::function<T()> work) {
    const auto result = std::make_shared<std::optional<T>>();
    co_await RunOnWorker([result, work] { result->emplace(work()); });
    co_return std::move(**result);
}

}  // namespace Platform
