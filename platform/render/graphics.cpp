/*
 * Opens the window or off-screen device at startup and draws each frame from the enabled cameras,
 * with the GUI on top. The registry's stages drive one shared Display: events are pumped in one,
 * and the frame is drawn in another. Frames and captures go through the same Draw, which gathers a
 * list for each camera, passes it to the device and keeps the resulting statistics. In on-demand
 * mode no frame is drawn, and the device is made at the first capture.
 */
#include "platform/render/graphics.h"

#include <chrono>
#include <thread>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "platform/gui/gui_canvas.h"
#include "platform/render/blob_shadow.h"
#include "platform/render/gl_device_private.h"
#include "platform/render/graphics_private.h"
#include "platform/render/joint_attachment.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/visible_set.h"
#include "platform/sprites/toolkit_camera.h"
#include "platform/sprites/toolkit_sprite.h"
#include "platform/window/window_private.h"

namespace Platform {

namespace {

/// The window or off-screen target of this launch, and the work of drawing a frame into it.
class Display {
public:
    void Open() {
        try {
            if (Mode() == DisplayMode::Window) {
                _window.emplace(Application::ProductName(), Screen::Width(), Screen::Height());
                _device.emplace(_window->Surface());
            } else if (Mode() == DisplayMode::Offscreen) {
                _device.emplace(GlSurface::OpenOffScreen());
            }
        } catch (const std::runtime_error& error) {
            throw LaunchError(error.what());
        }
    }

    void PumpEvents() {
        if (_window) _window->PumpEvents();
    }

    void WaitForEvent(std::chrono::milliseconds limit) const {
        if (_window) return _window->WaitForEvent(limit);
        // With no window there is nothing to wake the wait, so it lasts the full limit.
        std::this_thread::sleep_for(limit);
    }

    void RunFrame() {
        // The GUI pass runs even when nothing is drawn afterwards, as with a hidden window. The
        // statistics are reset so that such a frame does not report the numbers of an earlier one.
        Gui::Canvas::Current().RunPass();
        _statistics = {};
        if (Mode() == DisplayMode::OnDemand || (_window && !_window->IsShowing())) return;

        const auto start = std::chrono::steady_clock::now();
        Draw(_window ? GlDevice::Target::Window : GlDevice::Target::OffScreen);
        // Without a window to present, glFinish waits for the GPU, so that the time includes the
        // drawing itself and not just the issuing of commands.
        _window ? _window->Present() : glFinish();
        // Set after Draw, which replaces the whole of `_statistics`.
        _statistics.milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }

    // Draws at once, outside the frame stages, and runs no GUI pass of its own. The device that it
    // makes is kept for later captures, and the statistics become those of the still.
    Image Capture() {
        if (!_device) _device.emplace(GlSurface::OpenOffScreen());
        Draw(GlDevice::Target::Still);
        return _device->ReadPixels();
    }

    void Preload(const Texture& texture) {
        // In on-demand mode this does nothing, even after a capture has made a device.
        if (_device && Mode() != DisplayMode::OnDemand) GpuTexture::Bind(texture, _device->Context());
    }

    const DrawStatistics& Statistics() const { return _statistics; }

private:
    static DisplayMode Mode() { return Engine::Options().display; }

    void Draw(GlDevice::Target target) {
        _cameras.assign(Camera::Enabled().begin(), Camera::Enabled().end());
        // Lower depths are drawn first, and equal depths in creation order, so later cameras land
        // on top. Depths 1, 0, 1 are drawn as second, first, third.
        std::ranges::sort(_cameras, {},
                          [](const Camera* each) { return std::pair(each->Depth(), each->CreationOrder()); });

        _device->BeginFrame(target, Screen::Width(), Screen::Height());
        for (const Camera* camera : _cameras) {
            // These calls only note what to clear. A camera that clears depth alone draws over the
            // colors of those before it, and one that clears nothing also shares their depth.
            if (camera->Clears() == CameraClear::ColorAndDepth) _device->ClearColor(camera->Background());
            if (camera->Clears() != CameraClear::Nothing) _device->ClearDepth();
            // The one list is reused, so the device must draw it before the next camera gathers.
            _visible.Gather(*camera, _list);
            _device->Draw(_list, Lighting::Current());
        }
        // Depth left by the cameras must not hide the GUI, which is drawn last.
        _device->ClearDepth();
        Gui::Canvas::Current().Paint(_list);
        _device->Draw(_list, Lighting::Current());
        _statistics = _device->EndFrame();
    }

    // Members are destroyed in reverse order, so the device goes before the window whose surface
    // it draws to.
    std::optional<Window> _window;
    std::optional<GlDevice> _device;
    std::vector<const Camera*> _cameras;
    VisibleSet _visible;
    DrawList _list;
    DrawStatistics _statistics;
};

Global<Display> display;

}  // namespace

void RegisterGraphics(Registry& registry) {
    registry.AddComponents<Camera, Lighting, Renderer, MeshFilter, MeshRenderer, SkinnedMeshRenderer, JointAttachment,
                           BlobShadow, SpriteRenderer, ToolkitCamera, ToolkitSprite, SlicedSprite, ClippedSprite>();
    registry.OnStartup(StartupPhase::SubsystemRegistration, [] { display->Open(); });
    registry.OnStage(Stage::Events, [] { display->PumpEvents(); });
    registry.OnStage(Stage::Draw, [] { display->RunFrame(); });
}

Image Graphics::Capture() { return display->Capture(); }
void Graphics::Preload(const Texture& texture) { display->Preload(texture); }
const DrawStatistics& Graphics::Statistics() { return display->Statistics(); }
void Graphics::WaitForWindowEvent(std::chrono::milliseconds limit) { display->WaitForEvent(limit); }

}  // namespace Platform
