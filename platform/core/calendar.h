#pragma once

#include <chrono>

/// The wall clock.
namespace Platform::Calendar {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

UtcTime UtcNow();

/// In the system's time zone.
LocalTime ToLocal(UtcTime time);

inline LocalTime LocalNow() { return ToLocal(UtcNow()); }

}  // namespace Platform::Calendar
