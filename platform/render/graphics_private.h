#pragma once

#include <chrono>

namespace Platform::Graphics {

/// Returns once the window has an event to pump, or after `limit`; without a window, after `limit`.
void WaitForWindowEvent(std::chrono::milliseconds limit);

}  // namespace Platform::Graphics
