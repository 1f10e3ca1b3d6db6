#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/window/gl_surface_private.h"

#if __has_feature(address_sanitizer)
// A graphics driver that is unloaded leaves its caches behind, and the leak checker would blame us for them.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace Platform {

namespace {

constexpr int GpuSamples = 4;
constexpr const char* NoDisplay = "The game cannot start because no display was found.";
constexpr const char* NoGl = "The game cannot start because OpenGL ES 3.0 is not available.";

bool RendersInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return renderer.find(mark) != std::string_view::npos; });
}

/// A software renderer allocates and frees megabytes in every frame. Left alone, the C library hands them back to the
/// system each time, and faulting them in again takes as long as the drawing itself.
void KeepFreedMemory() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 24 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * Megabyte);
#endif
}

/// Without a display SDL settles for a driver that shows nothing. That is only right when it was asked for.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlSurface::GlSurface(const char* videoDriver) {
    if (videoDriver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriver, SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (videoDriver) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) throw std::runtime_error(videoDriver ? NoGl : NoDisplay);
}

GlSurface::~GlSurface() {
    Close();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::shared_ptr<GlSurface> GlSurface::OpenWindow(const char* title, int width, int height) {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __linux__
    // There is no Wayland without this folder, and its library would say so on standard error.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    std::shared_ptr<GlSurface> surface(new GlSurface(nullptr));
    if (FellBackToNoDisplay()) throw std::runtime_error(NoDisplay);

    // The number of samples is fixed with the window, and only a context can tell what draws it.
    constexpr Uint32 Flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    bool isOpen = surface->Create(title, width, height, Flags, 0);
    if (isOpen && !surface->IsSoftware()) {
        isOpen =
            surface->Create(title, width, height, Flags, GpuSamples) || surface->Create(title, width, height, Flags, 0);
    }
    if (!isOpen) throw std::runtime_error(NoGl);
    return surface;
}

std::shared_ptr<GlSurface> GlSurface::OpenOffScreen() {
    // Nobody pumps this surface's events, so SDL must not turn signals into events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::shared_ptr<GlSurface> surface(new GlSurface("offscreen"));
    if (!surface->Create("", 16, 16, 0, 0)) throw std::runtime_error(NoGl);
    return surface;
}

bool GlSurface::Create(const char* title, int width, int height, Uint32 flags, int samples) {
    Close();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (_context) _isSoftware = RendersInSoftware();
    if (_isSoftware) KeepFreedMemory();
    return _context != nullptr;
}

void GlSurface::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    _context = nullptr;
    _window = nullptr;
}

}  // namespace Platform
