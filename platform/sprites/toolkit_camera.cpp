#include "platform/sprites/toolkit_camera.h"

#include "platform/engine/screen.h"

namespace Platform {

namespace {

constexpr float WorldHeight = ToolkitCamera::VirtualHeight / ToolkitCamera::PixelsPerUnit;

}  // namespace

Vector2 ToolkitCamera::WorldSize2D() const {
    const Ref<Camera> host = HostCamera();
    return {WorldHeight * (host ? host->Aspect() : Screen::Size().x / Screen::Size().y), WorldHeight};
}

Rect ToolkitCamera::ScreenExtents() const {
    const Vector2 size = WorldSize2D();
    const Vector2 min = XY(GetTransform().Position()) - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

void ToolkitCamera::UpdateCameraMatrix() { UpdateCameraMatrix({Screen::Width(), Screen::Height()}); }

void ToolkitCamera::UpdateCameraMatrix(const Resolution& resolution) {
    const Ref<Camera> host = HostCamera();
    if (!host || resolution.width <= 0 || resolution.height <= 0) return;
    host->SetOrthographic(true);
    host->SetOrthographicSize(WorldHeight * 0.5f);
    host->SetAspect(static_cast<float>(resolution.width) / static_cast<float>(resolution.height));
}

}  // namespace Platform
