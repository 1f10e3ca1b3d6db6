/*
 * Runs the game's window on a GlSurface. PumpEvents turns window events into focus, pause and size
 * changes for Application and Screen, and then raises each event for other listeners. ReportSize
 * keeps the pixel density in a global, so WindowToPixelScale needs no window object and answers 1
 * until a size is known.
 */
#include <csignal>

#include "platform/core/log.h"
#include "platform/engine/application.h"
#include "platform/engine/screen.h"
#include "platform/window/sdl_events_private.h"
#include "platform/window/window_private.h"

namespace Platform {

namespace {

constexpr int QuitSignals[] = {SIGTERM, SIGINT};
constexpr int MinWidth = 320;
constexpr int MinHeight = 180;

struct PixelDensity {
    Vector2 scale{1.0f};
};

Global<PixelDensity> pixelDensity;

}  // namespace

Vector2 SdlEvents::WindowToPixelScale() { return pixelDensity->scale; }

Window::Window(const std::string& title, int width, int height)
    : _surface(GlSurface::OpenWindow(title.c_str(), width, height)) {
    for (const int signal : QuitSignals) std::signal(signal, [](int) { Application::Quit(); });
    SDL_SetWindowMinimumSize(_surface->Handle(), MinWidth, MinHeight);

    // The frame loop does the pacing. A GPU also waits for the display, against tearing, unless the frame is late.
    if (_surface->IsSoftware()) {
        SDL_GL_SetSwapInterval(0);
    } else if (SDL_GL_SetSwapInterval(-1) != 0) {
        // Not every driver supports the late swaps that -1 asks for; SDL then reports failure, and
        // plain vertical sync takes over.
        SDL_GL_SetSwapInterval(1);
    }
    ReportSize();
}

Window::~Window() {
    // From here on these signals have their default action again and end the process.
    for (const int signal : QuitSignals) std::signal(signal, SIG_DFL);
}

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) Application::Quit();
        // Comes before the event is raised, so listeners already find the new size and density.
        if (event.type == SDL_WINDOWEVENT) Log::Guarded([&] { Handle(event.window); });
        Log::Guarded([&] { SdlEvents::Received->Raise(event); });
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: return ReportSize();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocus(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocus(false);
        case SDL_WINDOWEVENT_MINIMIZED: _isMinimised = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _isMinimised = false; break;
        // A window manager may hide a minimised window, and show it again before or after it says it is restored.
        case SDL_WINDOWEVENT_HIDDEN: _isHidden = _hasPresented; break;
        case SDL_WINDOWEVENT_SHOWN: _isHidden = false; break;
        default: return;
    }
    // Either flag alone pauses: after minimising and hiding, a restore is not enough until the
    // window is shown too. Hiding counts only after the first Present, because the window is
    // created hidden.
    Application::SetPaused(_isMinimised || _isHidden);
}

void Window::ReportSize() const {
    int width = 0;
    int height = 0;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetWindowSize(_surface->Handle(), &width, &height);
    SDL_GL_GetDrawableSize(_surface->Handle(), &pixelWidth, &pixelHeight);
    // Without a usable size the last scale stays, and nothing is divided by 0.
    if (std::min({width, height, pixelWidth, pixelHeight}) <= 0) return;

    // 1600 by 900 pixels in a window of 800 by 450 give a scale of 2. It is set even if the pixel
    // size is unchanged, since another display may differ in density alone.
    pixelDensity->scale = Vector2(pixelWidth, pixelHeight) / Vector2(width, height);
    if (pixelWidth != Screen::Width() || pixelHeight != Screen::Height()) Screen::Resize(pixelWidth, pixelHeight);
}

// Asks SDL directly, as the flags change only when events are pumped. Being hidden does not count,
// so this can be true before the first Present.
bool Window::IsShowing() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_surface->Handle(), &width, &height);
    return width > 0 && height > 0 && !(SDL_GetWindowFlags(_surface->Handle()) & SDL_WINDOW_MINIMIZED);
}

void Window::WaitForEvent(std::chrono::milliseconds limit) const {
    // Passing null leaves the event in the queue for PumpEvents.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(limit.count()));
}

void Window::Present() {
    // Shown only now: until the first picture is ready, an open window would stand there black.
    if (!std::exchange(_hasPresented, true)) SDL_ShowWindow(_surface->Handle());
    SDL_GL_SwapWindow(_surface->Handle());
}

}  // namespace Platform
