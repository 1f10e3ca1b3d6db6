#pragma once

#include "platform/render/image.h"

namespace Platform {

class Registry;
class Texture;

/// What it took to draw a frame.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    double milliseconds = 0.0;
};

/// Cameras, renderers, sprites and the GUI, and the window or off-screen target that they draw into.
void RegisterGraphics(Registry& registry);

namespace Graphics {

/// Draws the scene as it stands, at the screen's size, without running a frame. Throws when there is no OpenGL.
Image Capture();

/// When frames are being drawn, hands the texture to the GPU now instead of in the first frame that shows it.
void Preload(const Texture& texture);

/// Of the last frame, or of a capture since; zero for a frame that was not drawn.
const DrawStatistics& Statistics();

}  // namespace Graphics
}  // namespace Platform
