#pragma once

#include <optional>

#include "platform/core/geometry.h"

/// The surface that the game is shown on, in pixels from the bottom left. It is never empty.
namespace Platform::Screen {

int Width();
int Height();
inline Vector2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

/// The part that no notch or rounded corner hides.
Rect SafeArea();

/// For the device to report a new size. A size without area is ignored.
void Resize(int width, int height, std::optional<Rect> safeArea = std::nullopt);

}  // namespace Platform::Screen
