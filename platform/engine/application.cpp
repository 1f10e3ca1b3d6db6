/*
 * Keeps the program's run state and tells the game when focus or pause changes. Reporting a state
 * that already holds does nothing. A real change sets the flag first, so listeners see the new
 * state, and losing focus or pausing then flushes the preferences. Quit only sets a flag, which
 * IsQuitting reports.
 */
#include "platform/engine/application.h"

#include <atomic>

#include "platform/engine/engine.h"
#include "platform/engine/settings_private.h"
#include "platform/storage/preferences.h"

namespace Platform::Application {
namespace {

std::atomic<bool> quitting = false;  // not part of State, since a signal handler sets it

struct State {
    // The flag lives outside State, so it is cleared here for the next launch.
    ~State() { quitting = false; }

    int targetFrameRate = 1;
    bool focused = true;
    bool paused = false;
};

Global<State> state;

}  // namespace

const std::string& ProductName() { return engineSettings->productName; }
const std::string& Version() { return engineSettings->version; }
const std::string& DataFolder() { return Engine::Options().dataFolder; }

int TargetFrameRate() { return state->targetFrameRate; }
void SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = std::max(framesPerSecond, 1); }

bool IsPaused() { return state->paused; }

void SetFocus(bool focused) {
    if (std::exchange(state->focused, focused) == focused) return;
    // Guarded, so that a listener that throws cannot prevent the flush below.
    Log::Guarded([&] { FocusChanged->Raise(focused); });
    if (!focused) Preferences::Flush();
}

void SetPaused(bool paused) {
    if (std::exchange(state->paused, paused) == paused) return;
    Log::Guarded([&] { PauseChanged->Raise(paused); });
    if (paused) Preferences::Flush();
}

void Quit() { quitting = true; }
bool IsQuitting() { return quitting; }

}  // namespace Platform::Application
