#pragma once

#include "platform/render/camera.h"
#include "platform/sprites/resolution.h"

namespace Platform {

/// Makes the orthographic `Camera` of its object show a virtual screen of a fixed height, whatever the window's size.
class ToolkitCamera final : public Component {
public:
    static constexpr float VirtualHeight = 1080.0f;  // pixels
    static constexpr float PixelsPerUnit = 40.0f;

    /// Empty when the object has none.
    Ref<Camera> HostCamera() const { return GetComponent<Camera>(); }

    /// The world size of one virtual pixel.
    float PixelSizeOrthographic() const { return 1.0f / PixelsPerUnit; }

    /// The visible width and height in world units.
    Vector2 WorldSize2D() const;

    /// The visible rectangle in world space.
    Rect ScreenExtents() const;

    /// Fits the camera to the screen, which it also follows by itself, or to another resolution until the screen's
    /// size next changes.
    void UpdateCameraMatrix();
    void UpdateCameraMatrix(const Resolution& resolution);

private:
    void OnWake() override { UpdateCameraMatrix(); }
};

}  // namespace Platform
