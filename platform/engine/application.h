#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/global.h"

/// The running program as the game sees it.
namespace Platform::Application {

inline Global<Event<bool>> FocusChanged;
inline Global<Event<bool>> PauseChanged;

/// Raised in each frame before the cameras draw, whether or not there is a display.
inline Global<Event<>> BeforeRender;

const std::string& ProductName();
const std::string& Version();

/// The folder for everything that is saved, without a trailing slash.
const std::string& DataFolder();

/// A folder of this name in the data folder is the engine's: the game must not remove it.
inline constexpr std::string_view ReservedFolderName = "Engine";

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

/// Paused while the window is minimised or hidden. Then no frame runs and no game time passes: the loop only listens
/// for the window's events, the sound device holds still, and the game goes on from where it stood once it resumes.
bool IsPaused();

/// For the device to report a change.
void SetFocus(bool focused);
void SetPaused(bool paused);

/// Ends the frame loop after this frame. Safe in a signal handler.
void Quit();
bool IsQuitting();

}  // namespace Platform::Application
