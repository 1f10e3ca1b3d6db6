#pragma once

#include <string>

#include "platform/window/gl_surface_private.h"

namespace Platform {

/// The game's window. It reports its size to `Screen`, and focus, minimising and closing to `Application`.
class Window {
public:
    /// Throws one plain sentence when there is no display or no OpenGL.
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    const std::shared_ptr<GlSurface>& Surface() const { return _surface; }

    void PumpEvents();

    /// False while it is minimised or has no area.
    bool IsShowing() const;

    void Present() const;

private:
    void Handle(const SDL_WindowEvent& event) const;
    void ReportSize() const;

    std::shared_ptr<GlSurface> _surface;
};

}  // namespace Platform
