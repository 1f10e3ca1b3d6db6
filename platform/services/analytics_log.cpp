/*
 * Writes analytics events as lines of JSON to a file in the data folder and keeps that file within
 * a size limit. Events are turned into text on the calling thread, and a worker does the slow file
 * access. Each accepted event is also raised through Recorded at once, without waiting for the
 * write.
 */
#include "platform/services/analytics_log.h"

#include <fmt/chrono.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/async/worker.h"
#include "platform/core/calendar.h"
#include "platform/core/log.h"
#include "platform/engine/application.h"
#include "platform/resources/data.h"
#include "platform/storage/files.h"

namespace Platform::AnalyticsLog {
namespace {

struct Settings {
    std::optional<std::string> appId;
    bool logs = false;
};

Global<Settings> settings;

std::string ToJson(std::string_view text) { return Data(std::string(text)).ToJson(); }
// JSON has no infinity or NaN, so these become null and the line stays readable.
std::string ToJson(double number) { return std::isfinite(number) ? fmt::format("{}", number) : "null"; }
std::string ToJson(std::integral auto number) { return std::to_string(number); }

std::string ToJson(const std::vector<Parameter>& parameters) {
    std::string json = "{";
    for (const Parameter& parameter : parameters) {
        // A length above 1 means that something follows the opening brace, so commas come only
        // between entries.
        if (json.size() > 1) json += ',';
        json +=
            ToJson(parameter.key) + ':' + std::visit([](const auto& value) { return ToJson(value); }, parameter.value);
    }
    return json + '}';
}

void DropOlderHalf(const std::string& path) {
    const std::string lines = Files::Read(path).value_or("");
    // Searches from half the limit before the end and cuts after the next line break, so the first
    // kept line is whole. With a limit of 100 and 98 bytes stored, the search starts at 48. The
    // minimum keeps the subtraction from wrapping on short files; without a line break nothing is
    // kept.
    const std::size_t lineEnd = lines.find('\n', lines.size() - std::min(lines.size(), MaxFileSize / 2));
    Files::Replace(path, lineEnd == std::string::npos ? "" : std::string_view(lines).substr(lineEnd + 1));
}

void Append(const std::filesystem::path& path, const std::string& line) {
    std::error_code isMissing;
    const std::uintmax_t size = std::filesystem::file_size(path, isMissing);
    if (isMissing) {
        std::filesystem::create_directories(path.parent_path());
    } else if (size + line.size() > MaxFileSize) {
        DropOlderHalf(path);
    }
    // Binary mode keeps a line break at one byte, so the size check counts what is really written.
    // Flushing before the test brings out write errors here, where they can still be thrown.
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!(file << line << std::flush)) throw std::runtime_error("Cannot write to " + path.string());
}

}  // namespace

void SetLogging(bool enabled) { settings->logs = enabled; }

void Initialize(std::string appId, std::string_view) { settings->appId = std::move(appId); }

void RecordEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    // Events before Initialize are dropped entirely: not logged, written or raised.
    if (!settings->appId) return;
    const std::string json = ToJson(parameters);
    if (settings->logs) Log::Info("[Analytics] {} {}", name, json);

    const std::tm time = fmt::gmtime(std::chrono::system_clock::to_time_t(Calendar::UtcNow()));
    // The path and line are built here and owned by the task, since the name is only a view that
    // may not outlive this call. The time is therefore that of the event, however late the worker
    // writes it.
    PostToWorker([path = std::filesystem::path(Application::DataFolder()) / FileName,
                  line = fmt::format(R"({{"time":"{:%FT%TZ}","app":{},"event":{},"parameters":{}}})"
                                     "\n",
                                     time, ToJson(*settings->appId), ToJson(name), json)] { Append(path, line); });
    Recorded->Raise(name, json);
}

// Step 3 is recorded with the parameters {"step":3}.
void RecordTutorialStep(int step) { RecordEvent("tutorial_step", {{"step", step}}); }

void Flush() { FinishWorkerQueue(); }

}  // namespace Platform::AnalyticsLog
