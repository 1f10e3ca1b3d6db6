#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>

#include "platform/core/clock.h"
#include "platform/engine/engine.h"
#include "platform/platform.h"
#include "platform/storage/temporary_folder.h"

using namespace std::chrono_literals;

/// The real engine on a scripted clock at 60 frames a second, with seed 1, an empty first scene and a temporary data
/// folder. Assets are those written with `WriteAsset`, then tests/fixtures/assets, then the game's own.
/// The test fails if an error is logged that it does not take with `TakeErrors`.
class TestEngine {
public:
    using Duration = std::chrono::duration<double>;

    TestEngine();
    ~TestEngine();

    /// To change before `Launch`.
    Platform::EngineOptions options;

    /// Leaves only the written assets and the engine's settings: for tests of what happens when an asset is missing.
    void HideGameAssets();

    /// `file` has its extension: "Effects/Spark.json".
    void WriteAsset(const std::string& file, std::string_view contents);

    /// Quits first if the engine runs, and keeps the data folder and the wall clock.
    void Launch(const Platform::Engine::Registration& registerLayers = {});
    void Quit();

    void Step(int frames = 1);
    void Run(Duration duration);

    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Duration limit = 30s);

    /// Runs frames until the scene has loaded, and makes it the active one.
    Platform::Ref<Platform::Scene> Load(const std::string& scene);
    void Unload(const std::string& scene);

    /// A copy of the template that this JSON describes.
    Platform::Ref<Platform::SceneObject> Build(std::string_view json);

    Platform::ScriptedClock& Clock() { return *_clock; }

    /// The messages of that level since they were last taken.
    std::vector<std::string> Take(Platform::Log::Level level);
    std::vector<std::string> TakeErrors() { return Take(Platform::Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return Take(Platform::Log::Level::Warning); }

    /// A path under tests/fixtures.
    static std::string Fixture(const std::string& path);

private:
    Platform::TemporaryFolder _folder;
    std::shared_ptr<Platform::ScriptedClock> _clock;
    std::unique_ptr<Platform::Engine> _engine;
    int _builtCount = 0;

    std::mutex _logMutex;
    std::vector<std::pair<Platform::Log::Level, std::string>> _log;
};
