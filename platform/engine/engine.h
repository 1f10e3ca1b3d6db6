#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/engine/registry.h"

namespace Platform {

class Clock;

enum class DisplayMode {
    Window,
    Offscreen,  // every frame is drawn, into a target that nobody sees
    OnDemand,   // only screenshots are drawn
};

enum class AudioOutput {
    Device,
    Loopback,  // mixed into memory, to be read back
    Silent,
};

struct EngineOptions {
    /// Searched in order. Empty: the game's own assets, beside the program or in its install prefix.
    std::vector<std::string> assetFolders;

    /// Empty: the user's folder for this product.
    std::string dataFolder;

    /// Absent: another one at each launch.
    std::optional<std::uint64_t> seed;

    /// Null: the system's.
    std::shared_ptr<Clock> clock;

    DisplayMode display = DisplayMode::Window;
    AudioOutput audio = AudioOutput::Device;
    int width = 1280;
    int height = 720;
    std::optional<Rect> safeArea;

    /// Absent: the scene at build index 0. Empty: start with an empty scene.
    std::optional<std::string> firstScene;
};

/// A reason why the game cannot run at all, as a sentence for the player. From a start-up hook it ends the launch.
class LaunchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One launch of the game: start-up, the frame loop and shutdown. One exists at a time.
class Engine {
public:
    using Registration = std::function<void(Registry&)>;

    Engine(EngineOptions options, const Registration& registerLayers);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Of the running engine.
    static const EngineOptions& Options();
    static const Registry& Registered();

    /// The game's own asset folder, wherever the program was started from.
    static std::string PackagedAssetFolder();

    /// One frame.
    void Step();

    /// Frames at the target rate, until the application quits.
    void Run();

private:
    void Launch(const Registration& registerLayers);
    void RunStartupHooks(StartupPhase phase);
    void RunStage(Stage stage);
    void RunPhysicsSteps();
    void Shutdown();

    EngineOptions _options;
    Registry _registry;
};

}  // namespace Platform
