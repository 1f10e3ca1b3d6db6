#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/global.h"

/// The analytics service: JSON lines in the data folder. Nothing leaves the machine, and nothing is recorded before
/// `Initialize`.
namespace Platform::AnalyticsLog {

inline constexpr std::string_view FileName = "analytics.jsonl";

/// A file that would grow beyond this loses its older half.
inline constexpr std::size_t MaxFileSize = 256 * 1024;

struct Parameter {
    std::string key;
    std::variant<std::string, std::int32_t, std::int64_t, double> value;
};

/// Raised with each event's name, and its parameters as a JSON object.
inline Global<Event<std::string_view, std::string_view>> Recorded;

/// Whether events also go to the log.
void SetLogging(bool enabled);

/// The key is neither kept nor logged: there is no server to show it to.
void Initialize(std::string appId, std::string_view secretKey);

void RecordEvent(std::string_view name, const std::vector<Parameter>& parameters);
void RecordTutorialStep(int step);

/// Events are written off the main thread; this waits until all are in the file.
void Flush();

}  // namespace Platform::AnalyticsLog
