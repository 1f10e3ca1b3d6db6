/*
 * Launches the engine on a scripted clock, plays a parsed script against it and turns the outcome
 * into an exit code. Main parses the options and the script before it builds the Driver, so a
 * mistake in either is reported without launching the game. Wait and WaitUntil advance through
 * Driver::Step, which brackets each engine step with the frame statistics. Failures travel as
 * exceptions: Play adds the script line and the view in front, and Main prints the message.
 */
#include "tools/driver/driver.h"

#include <chrono>
#include <istream>
#include <iterator>
#include <thread>

#include "app/game.h"
#include "platform/services/analytics_log.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "tools/driver/ad_viewer.h"
#include "tools/driver/steps.h"
#include "tools/driver/ui_steps.h"

using namespace Platform;

namespace Drive {
namespace {

constexpr int ExitStepFailed = 1;
constexpr int ExitBadUsage = 2;

void StorePreferences(const std::vector<Data::Member>& preferences) {
    for (const auto& [key, value] : preferences) {
        if (value.Is(Data::Kind::String)) {
            Preferences::SetString(key, value.AsString());
        } else {
            // ParsePreference has already turned whatever is not a string into a whole number.
            Preferences::SetInt(key, value.AsInt());
        }
    }
}

std::string ReadScript(const std::string& path, std::istream& input) {
    if (path == "-") return {std::istreambuf_iterator<char>(input), {}};
    try {
        if (std::optional<std::string> text = Files::Read(path)) return *text;
    } catch (const std::system_error& error) {
        // An unreadable script counts as bad usage, like a missing one, and so ends in exit code
        // 2.
        throw UsageError(error.what());
    }
    throw UsageError("There is no script " + path);
}

}  // namespace

// The members are initialised from _options, since the parameter has been moved from by then.
// Complementing the seed gives the steps' generator another starting value than the engine's,
// while one seed still fixes both.
Driver::Driver(Options options, std::ostream& output)
    : _options(std::move(options)),
      _output(output),
      _clock(std::make_shared<ScriptedClock>(_options.date)),
      _random(~_options.seed) {
    // The temporary folder is a member declared ahead of _engine, so it outlives the engine that
    // uses it.
    if (_options.dataFolder.empty()) _options.dataFolder = _temporaryData.emplace().Path();

    EngineOptions launch;
    launch.assetFolders = _options.assetFolders;
    // Comes last, because the folders from the options are to be searched first.
    launch.assetFolders.push_back(Engine::PackagedAssetFolder());
    launch.dataFolder = _options.dataFolder;
    launch.seed = _options.seed;
    launch.clock = _clock;
    launch.display = _options.draw ? DisplayMode::Offscreen : DisplayMode::OnDemand;
    launch.audio = AudioOutput::Silent;
    launch.width = _options.width;
    launch.height = _options.height;
    launch.safeArea = _options.safeArea;
    launch.firstScene = _options.scene;

    // Set before the engine exists, so that the lines logged during the launch are printed too.
    // The sink holds `this` and must not outlast the driver.
    Log::SetSink([this](Log::Level level, std::string_view message) {
        Print(fmt::format("log {} {}", Log::NameOf(level), message));
    });
    try {
        _engine = std::make_unique<Engine>(launch, [this](Registry& registry) { Register(registry); });
    } catch (...) {
        // The destructor does not run when the constructor throws, so the sink has to be removed
        // here.
        Log::SetSink({});
        throw;
    }
}

Driver::~Driver() {
    // The engine goes first, while the sink and the members it prints through still exist for
    // anything logged during the shutdown.
    _engine.reset();
    Log::SetSink({});
}

void Driver::Register(Registry& registry) {
    registry.OnStartup(StartupPhase::SubsystemRegistration, [this] { StorePreferences(_options.preferences); });
    registry.OnStartup(StartupPhase::SubsystemRegistration, [this] {
        AnalyticsLog::Recorded->Subscribe([this](std::string_view name, std::string_view parameters) {
            Print(fmt::format("event {} {}", name, parameters));
        });
    });
    registry.OnStage(Stage::Devices, &AdViewer::Update);
    // Without a bot count the game keeps its own spawn points. A count of 0 is a count as well and
    // leaves an arena with none.
    if (_options.bots) registry.OnStage(Stage::Devices, [count = *_options.bots] { ReplaceSpawnPoints(count); });
    Ravelmark::RegisterGame(registry);
}

void Driver::Play(const Script& script) {
    for (const ScriptLine& line : script) {
        try {
            // The first exception ends the script. It is rethrown as a StepFailure whatever its
            // type, so a failure while playing gives exit code 1.
            line.step(*this);
        } catch (const std::exception& error) {
            throw StepFailure(fmt::format("line {} ({}): {}; the view in front is {}", line.number, line.text,
                                          error.what(), FrontViewName()));
        }
    }
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        _statistics.BeginFrame();
        _engine->Step();
        _statistics.EndFrame();
        // Sleeps after EndFrame, so the pause is not measured. The start is taken anew for each
        // frame, so time lost in a slow frame is not caught up.
        if (_options.pace) std::this_thread::sleep_until(start + std::chrono::duration<double>(FrameDuration));
    }
}

void Driver::Wait(double seconds) {
    // Rounds to whole frames: 0.5 s is 30 frames, and 0.008 s is 0.48 of a frame and so none.
    // Counting in a double keeps a very long wait from overflowing an int.
    for (double frames = std::round(seconds / FrameDuration); frames > 0.0; --frames) Step();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last, so with 0
    // seconds it is still tested once.
    for (double frames = std::round(seconds / FrameDuration); !condition(); --frames) {
        if (frames <= 0.0) return false;
        Step();
    }
    return true;
}

void Driver::Print(std::string_view line) {
    const std::lock_guard lock(_outputMutex);
    // std::endl flushes, so a reader at the other end of a pipe gets each line at once.
    _output << line << std::endl;
}

int Main(const std::vector<std::string>& arguments, std::istream& input, std::ostream& output, std::ostream& errors) {
    try {
        Options options = ParseOptions(arguments);
        const Script script = ParseScript(ReadScript(options.script, input));
        // The driver is a temporary, so the engine has shut down before the exit code is returned.
        Driver(std::move(options), output).Play(script);
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        errors << error.what() << '\n';
        return ExitBadUsage;
    } catch (const std::exception& error) {
        errors << error.what() << '\n';
        return ExitStepFailed;
    }
}

}  // namespace Drive
