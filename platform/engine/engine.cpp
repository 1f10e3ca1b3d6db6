/*
 * Runs one launch of the game from start to end. The constructor prepares options, settings,
 * random numbers and screen, lets the layers register, then loads the first scene between the
 * start-up phases. Run repeats Step and sleeps between frames; each Step takes the registered
 * systems through their stages, interleaved with scene updates, routines and tweens. Shutdown
 * undoes it all, from the destructor or from a launch that failed. A pointer to the one running
 * engine serves the static getters, so these throw when no engine exists.
 */
#include "platform/engine/engine.h"

#include <SDL_filesystem.h>

#include <filesystem>
#include <random>
#include <thread>

#include "platform/async/scheduler_private.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/timeline_private.h"
#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/engine/settings_private.h"
#include "platform/render/graphics_private.h"
#include "platform/resources/object_reader_private.h"
#include "platform/scene/scene_graph_private.h"
#include "platform/storage/preferences.h"
#include "platform/tween/playable_private.h"

#if __has_feature(thread_sanitizer)
// The software renderer, the sound library and its server client synchronise their threads in ways that the thread
// sanitizer cannot see from outside them, so it reports races inside them that are none.
extern "C" const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nrace:libopenal\nrace:libpulsecommon\n";
}
#endif

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr int DefaultFrameRate = 60;

// Set before Launch and cleared as the last act of Shutdown, so start-up and shutdown hooks can
// both use the static getters.
Engine* running = nullptr;

Engine& Running() {
    if (!running) throw std::logic_error("No engine is running");
    return *running;
}

/// Takes over a path that SDL allocated, and drops its trailing slash.
std::string FolderFromSdl(char* path) {
    // SDL's memory has to go back through SDL_free. For a null path the deleter is not called and
    // the result is an empty string.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, &SDL_free);
    // With a trailing slash, parent_path takes off only the slash: "/opt/game/" becomes
    // "/opt/game".
    return owned ? fs::path(owned.get()).parent_path().string() : std::string();
}

std::string UserDataFolder(const std::string& product) {
    const std::string folder = FolderFromSdl(SDL_GetPrefPath(nullptr, product.c_str()));
    if (!folder.empty()) return folder;
    // SDL could not create it. The game is played all the same, and each attempt to save reports its failure.
    const char* home = std::getenv("HOME");
    // Without HOME this is a path relative to the working directory.
    return fs::path(home ? home : "") / ".local/share" / product;
}

}  // namespace

Engine::Engine(EngineOptions options, const Registration& registerLayers) : _options(std::move(options)) {
    // Thrown before the pointer is touched and outside the try, so the engine that is already
    // running stays as it was.
    if (running) throw std::logic_error("An engine is running already");
    running = this;
    try {
        Launch(registerLayers);
    } catch (...) {
        // C++ calls no destructor for an object whose constructor throws, so a failed launch has
        // to be undone here.
        Shutdown();
        throw;
    }
}

Engine::~Engine() { Shutdown(); }

const EngineOptions& Engine::Options() { return Running()._options; }
const Registry& Engine::Registered() { return Running()._registry; }

std::string Engine::PackagedAssetFolder() {
    const fs::path programFolder = FolderFromSdl(SDL_GetBasePath());
    const fs::path beside = programFolder / "assets";
    // A program in /usr/bin with no "assets" folder beside it looks under /usr/share.
    return fs::exists(beside) ? beside : programFolder.parent_path() / "share/ravelmark/assets";
}

void Engine::Launch(const Registration& registerLayers) {
    // Comes before the clock and the settings are stored, which a later reset could wipe.
    ResetGlobals();
    if (_options.clock) timeline->clock = _options.clock;
    if (_options.assetFolders.empty()) _options.assetFolders.push_back(PackagedAssetFolder());
    try {
        *engineSettings = *Resources::Require<EngineSettings>("Settings/Engine");
    } catch (const DataError& error) {
        throw LaunchError(fmt::format("The game's files are missing or damaged ({}).", error.what()));
    }
    // Has to wait for the settings, since the default folder is named after the product.
    if (_options.dataFolder.empty()) _options.dataFolder = UserDataFolder(engineSettings->productName);
    // Written back into the options, so Options() tells which seed a launch without a given one
    // has drawn.
    if (!_options.seed) _options.seed = std::random_device()();
    Random::Shared() = RandomGenerator(*_options.seed);
    Screen::Resize(_options.width, _options.height, _options.safeArea);
    Application::SetTargetFrameRate(DefaultFrameRate);

    // The platform registers first, so within a phase or stage its hooks run ahead of those of the
    // layers.
    RegisterPlatform(_registry);
    if (registerLayers) registerLayers(_registry);

    RunStartupHooks(StartupPhase::SubsystemRegistration);
    RunStartupHooks(StartupPhase::BeforeSceneLoad);
    Log::Guarded([this] {
        // Only an absent option falls back to build index 0. An empty name is kept, and gives a
        // new scene without reading one.
        const std::string name = _options.firstScene ? *_options.firstScene : Scenes::NameOf(0);
        sceneGraph->SpawnScene(name, name.empty() ? sceneGraph->CreateDormant({}) : ReadScene(name));
    });
    sceneGraph->SetActiveScene(sceneGraph->ActiveScene());  // later loads do not take its place by themselves
    RunStartupHooks(StartupPhase::AfterSceneLoad);
    // Taken last, so the time spent on loading does not count towards the first frame.
    timeline->frameStart = timeline->clock->Elapsed();
}

void Engine::RunStartupHooks(StartupPhase phase) {
    for (const Action& hook : _registry._startupHooks[static_cast<int>(phase)]) {
        try {
            // A LaunchError leaves through Launch to the constructor, which shuts down and
            // rethrows it. Anything else is logged, and the remaining hooks still run.
            hook();
        } catch (const LaunchError&) {
            throw;
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

void Engine::RunStage(Stage stage) {
    for (const Action& system : _registry._systems[static_cast<int>(stage)]) Log::Guarded(system);
}

void Engine::Step() {
    RunStage(Stage::Events);
    // While the window is away the game stands still, as an app does in the background on a phone.
    if (Application::IsPaused()) return timeline->Suspend();

    timeline->BeginFrame();
    RunStage(Stage::Devices);
    RunStage(Stage::Input);

    sceneGraph->StartNewComponents();
    RunPhysicsSteps();

    sceneGraph->Update();
    RunStage(Stage::Behaviour);
    // Routines waiting for Update resume before the tweens move; those waiting for AfterTweens see
    // the values the tweens have just set.
    Detail::scheduler->ResumeDue(WaitPhase::Update);
    Detail::tweenPlayer->Update(Time::Delta());
    Detail::scheduler->ResumeDue(WaitPhase::AfterTweens);
    RunStage(Stage::Navigation);
    RunStage(Stage::Animation);

    sceneGraph->LateUpdate();
    RunStage(Stage::FollowCamera);
    RunStage(Stage::Particles);
    RunStage(Stage::Audio);

    Log::Guarded([] { Application::BeforeRender->Raise(); });
    RunStage(Stage::Draw);

    // Follows Draw, so these routines run once the frame has been drawn, and ahead of the
    // destruction below.
    Detail::scheduler->ResumeDue(WaitPhase::EndOfFrame);
    Detail::scheduler->ReleaseStopped();
    sceneGraph->DestroyDue();
    Preferences::SaveInBackground();
}

// A frame can have no physics step, one or several, but interpolation runs once in each case.
void Engine::RunPhysicsSteps() {
    while (timeline->NextPhysicsStep()) {
        sceneGraph->PhysicsStep();
        RunStage(Stage::Physics);
        Detail::scheduler->ResumeDue(WaitPhase::PhysicsStep);
    }
    RunStage(Stage::Interpolation);
}

void Engine::Run() {
    using SteadyClock = std::chrono::steady_clock;
    // Long enough to cost nothing, short enough for a quitting signal to be heard soon.
    constexpr std::chrono::milliseconds LongestSuspendedWait(200);

    SteadyClock::time_point nextFrame = SteadyClock::now();
    while (!Application::IsQuitting()) {
        Step();
        if (Application::IsPaused()) {
            Graphics::WaitForWindowEvent(LongestSuspendedWait);
            // Restarts the schedule, so the first frame after a pause gets a whole period instead
            // of a deadline that has long passed.
            nextFrame = SteadyClock::now();
            continue;
        }
        // A late frame is not made up for with a burst of short ones.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate();
        // At 60 frames a second the period is about 16.7 ms. After a deadline at 100 ms, a frame
        // done at 110 sleeps until 116.7, so small delays do not add up. One done at 130 goes on
        // at once, and the next deadline is 146.7.
        nextFrame = std::max(nextFrame + period, SteadyClock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

// Also runs after a launch that broke off halfway, so no step may count on a loaded scene or a
// registered hook. Scenes go first, while the scheduler, the tweens and the preferences are still
// there for their components.
void Engine::Shutdown() {
    sceneGraph->DestroyAll();
    Detail::scheduler->StopAll();
    Detail::tweenPlayer->Clear();
    // Follows the end of scenes and routines, so preferences they set on their way out are written
    // too.
    Preferences::Flush();
    Resources::ReleaseUnreferenced();
    for (auto hook = _registry._shutdownHooks.rbegin(); hook != _registry._shutdownHooks.rend(); ++hook) {
        Log::Guarded(*hook);
    }
    ResetGlobals();
    running = nullptr;
}

}  // namespace Platform
