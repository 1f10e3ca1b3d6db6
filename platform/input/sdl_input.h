#pragma once

namespace Platform {

class Registry;

/// Reports the window's touches, mouse, keys, text and gamepads to `Devices`, and plays haptic pulses on the gamepads.
/// Does nothing without a window.
void RegisterSdlInput(Registry& registry);

}  // namespace Platform
