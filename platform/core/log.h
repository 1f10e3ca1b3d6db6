#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

/// The log. Any thread may write to it.
namespace Platform::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log elsewhere; an empty sink means standard error.
void SetSink(Sink sink);

void Write(Level level, std::string_view message);

/// "info", "warning" or "error".
std::string_view NameOf(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an exception that nothing handled, as an error.
void Exception(std::exception_ptr exception);

/// Runs a call into game code. What it throws is logged and ends that call alone.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (...) {
        Exception(std::current_exception());
    }
}

}  // namespace Platform::Log
