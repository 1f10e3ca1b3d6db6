#pragma once

#include <SDL.h>

#include "platform/core/event.h"
#include "platform/core/global.h"
#include "platform/core/maths.h"

namespace Platform::SdlEvents {

/// Raised for every SDL event, at the start of the frame (`Stage::Events`), also while the game is suspended. Never
/// raised without a window.
inline Global<Event<const SDL_Event&>> Received;

/// Screen pixels for each unit of the window's coordinates: more than 1 on a high-density display.
Vector2 WindowToPixelScale();

}  // namespace Platform::SdlEvents
