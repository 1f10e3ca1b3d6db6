#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/engine/engine.h"
#include "platform/storage/temporary_folder.h"
#include "tools/driver/frame_statistics.h"
#include "tools/driver/options.h"
#include "tools/driver/script.h"

namespace Drive {

/// A step that was well formed and did not succeed.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a display, at 60 frames a second of game time and as fast as the machine goes.
class Driver {
public:
    static constexpr double FrameDuration = 1.0 / 60.0;

    /// Launches the game. Log lines and what the steps report go to `output`.
    Driver(Options options, std::ostream& output);
    ~Driver();

    /// Throws `StepFailure`, naming the line.
    void Play(const Script& script);

    /// Runs frames, and measures them.
    void Step(int frames = 1);
    void Wait(double seconds);

    /// False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// Writes one line of output.
    void Print(std::string_view line);

    const Options& GetOptions() const { return _options; }
    Platform::ScriptedClock& Clock() { return *_clock; }
    FrameStatistics& Statistics() { return _statistics; }

    /// For the steps' own choices, so that they leave the game's random numbers alone.
    Platform::RandomGenerator& Random() { return _random; }

private:
    void Register(Platform::Registry& registry);

    Options _options;
    std::ostream& _output;
    std::mutex _outputMutex;  // the log is also written from the worker thread
    std::optional<Platform::TemporaryFolder> _temporaryData;
    std::shared_ptr<Platform::ScriptedClock> _clock;
    Platform::RandomGenerator _random;
    FrameStatistics _statistics;
    std::unique_ptr<Platform::Engine> _engine;
};

/// The whole program: its exit code for these arguments, the first of which is not the program's name.
int Main(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output, std::ostream& errors);

}  // namespace Drive
