#pragma once

#include <SDL.h>

#include <memory>

namespace Platform {

/// An SDL window with a current OpenGL ES 3.0 context.
class GlSurface {
public:
    /// A resizable window on the display, multisampled on a real GPU and hidden until it is shown. Throws one plain
    /// sentence when it cannot open.
    static std::shared_ptr<GlSurface> OpenWindow(const char* title, int width, int height);
    /// A context that needs no display, for drawing into framebuffers. Throws likewise.
    static std::shared_ptr<GlSurface> OpenOffScreen();

    GlSurface(const GlSurface&) = delete;
    GlSurface& operator=(const GlSurface&) = delete;
    ~GlSurface();

    SDL_Window* Handle() const { return _window; }
    /// Whether the processor does the drawing, so that every sample and texture read counts.
    bool IsSoftware() const { return _isSoftware; }

private:
    explicit GlSurface(const char* videoDriver);

    bool Create(const char* title, int width, int height, Uint32 flags, int samples);
    void Close();

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    bool _isSoftware = false;
};

}  // namespace Platform
