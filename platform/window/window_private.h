#pragma once

#include <chrono>
#include <string>

#include "platform/window/gl_surface_private.h"

namespace Platform {

/// The game's window. It reports its size to `Screen`, and focus, minimising and closing to `Application`: a window
/// that is minimised or hidden pauses the game. It shows itself with its first picture, so that it is never seen empty.
class Window {
public:
    /// Throws one plain sentence when there is no display or no OpenGL.
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    const std::shared_ptr<GlSurface>& Surface() const { return _surface; }

    void PumpEvents();

    /// Returns once there is an event to pump, or after `limit`.
    void WaitForEvent(std::chrono::milliseconds limit) const;

    /// False while it is minimised or has no area.
    bool IsShowing() const;

    void Present();

private:
    void Handle(const SDL_WindowEvent& event);
    void ReportSize() const;

    std::shared_ptr<GlSurface> _surface;
    bool _hasPresented = false;
    bool _isMinimised = false;
    bool _isHidden = false;  // unmapped, once it has been shown
};

}  // namespace Platform
