/*
 * Runs the engine frame by frame for tests and collects what it logs. The constructor prepares the
 * options and a clock, `Launch` hands both to a new engine, and the stepping methods then drive it
 * until a time, a condition or a loading task is reached. The log sink lives as long as the test
 * engine, across relaunches, and the destructor uses what is left in it to fail the test.
 */
#include "tests/support/test_engine.h"

#include <filesystem>

#include "platform/storage/files.h"

using namespace Platform;

namespace {
constexpr Calendar::UtcTime LaunchTime = std::chrono::sys_days(std::chrono::year(2027) / 1 / 5) + 10h;
constexpr double FramesPerSecond = 60.0;
}  // namespace

TestEngine::TestEngine() : _clock(std::make_shared<ScriptedClock>(LaunchTime)) {
    options.assetFolders = {_folder.Path() + "/assets", Fixture("assets"), Engine::PackagedAssetFolder()};
    options.dataFolder = _folder.Path() + "/data";
    options.seed = 1;
    options.display = DisplayMode::OnDemand;
    options.audio = AudioOutput::Silent;
    options.firstScene = "";
    Log::SetSink([this](Log::Level level, std::string_view message) {
        // Messages may come from other threads than the one that takes them.
        const std::lock_guard lock(_logMutex);
        _log.emplace_back(level, message);
    });
}

TestEngine::~TestEngine() {
    // The order counts: errors logged while quitting still reach the sink, the sink goes before
    // the members it writes to, and the check comes last.
    Quit();
    Log::SetSink({});
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "Errors were logged";
}

void TestEngine::HideGameAssets() {
    const std::string settings = "Settings/Engine.json";
    WriteAsset(settings, Files::Read(Engine::PackagedAssetFolder() + '/' + settings).value());
    // The folder of written assets is the first, and the one that stays. The settings were copied
    // into it above because their own folder is dropped here.
    options.assetFolders.resize(1);
}

void TestEngine::WriteAsset(const std::string& file, std::string_view contents) {
    Files::Replace(_folder.Path() + "/assets/" + file, contents);
}

void TestEngine::Launch(const Engine::Registration& registerLayers) {
    Quit();
    // The new clock starts at the old one's wall time, so a relaunched game carries on from the
    // same moment.
    _clock = std::make_shared<ScriptedClock>(_clock->WallTime());
    options.clock = _clock;
    _engine = std::make_unique<Engine>(options, registerLayers);
}

void TestEngine::Quit() { _engine.reset(); }

void TestEngine::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) _engine->Step();
}

void TestEngine::Run(Duration duration) {
    // A hundredth of a frame is taken off so that rounding in the summed time cannot add a frame:
    // one second ends at 0.99983, which 59 frames do not reach and 60 do.
    const double end = _clock->Elapsed() + duration.count() - 0.01 / FramesPerSecond;
    while (_clock->Elapsed() < end) Step();
}

bool TestEngine::RunUntil(const std::function<bool()>& condition, Duration limit) {
    const double end = _clock->Elapsed() + limit.count();
    // The condition is tested before the limit: one that already holds costs no frame, and one met
    // on the last frame still counts.
    while (!condition()) {
        if (_clock->Elapsed() >= end) return false;
        Step();
    }
    return true;
}

Ref<Scene> TestEngine::Load(const std::string& scene) {
    const Task<Ref<Scene>> loading = Scenes::Load(scene);
    while (loading.IsRunning()) Step();
    const Ref<Scene> loaded = loading.Result();
    Scenes::SetActive(*loaded);
    return loaded;
}

void TestEngine::Unload(const std::string& scene) {
    const Task<> unloading = Scenes::Unload(scene);
    while (unloading.IsRunning()) Step();
    unloading.Result();
}

Ref<SceneObject> TestEngine::Build(std::string_view json) {
    // A new number for each object gives each JSON its own path, so a template loaded earlier is
    // not handed out again.
    const std::string path = fmt::format("Built/Object{}", ++_builtCount);
    WriteAsset(path + ".json", json);
    return Instantiate(Resources::Require<Template>(path));
}

std::vector<std::string> TestEngine::Take(Log::Level level) {
    const std::lock_guard lock(_logMutex);
    std::vector<std::string> taken;
    std::erase_if(_log, [&](const auto& entry) {
        // Copied out in the same pass that removes it; messages of other levels stay for a later
        // call.
        if (entry.first == level) taken.push_back(entry.second);
        return entry.first == level;
    });
    return taken;
}

std::string TestEngine::Fixture(const std::string& path) {
    // The fixtures lie beside the packaged assets: the last part of that path is replaced by
    // `fixtures`.
    return std::filesystem::path(Engine::PackagedAssetFolder()).parent_path() / "fixtures" / path;
}
