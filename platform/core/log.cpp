/*
 * Sends each message to one replaceable sink, or to standard error while none is set. A single
 * mutex covers both swapping the sink and calling it, so threads that log at once are heard one
 * after the other.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace Platform::Log {
namespace {

// These outlive the engine, so that start-up and shutdown can be heard too.
std::mutex sinkMutex;
Sink currentSink;

}  // namespace

void SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

void Write(Level level, std::string_view message) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        // The mutex is held during this call and is not recursive, so a sink must not log or call
        // SetSink.
        currentSink(level, message);
    } else {
        std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
    }
}

std::string_view NameOf(Level level) {
    return level == Level::Error ? "error" : level == Level::Warning ? "warning" : "info";
}

void Exception(std::exception_ptr exception) {
    try {
        std::rethrow_exception(std::move(exception));
    } catch (const std::exception& error) {
        Write(Level::Error, error.what());
    } catch (...) {
        Write(Level::Error, "An exception of an unknown type");
    }
}

}  // namespace Platform::Log
