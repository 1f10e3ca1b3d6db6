/*
 * Holds the surface's size and safe area, which Resize replaces together.
 */
#include "platform/engine/screen.h"

#include "platform/core/global.h"

namespace Platform::Screen {
namespace {

// Starts at one pixel, so dividing by the size works before the first Resize.
struct State {
    int width = 1;
    int height = 1;
    Rect safeArea{0.0f, 0.0f, 1.0f, 1.0f};
};

Global<State> state;

}  // namespace

int Width() { return state->width; }
int Height() { return state->height; }
Rect SafeArea() { return state->safeArea; }

void Resize(int width, int height, std::optional<Rect> safeArea) {
    if (width <= 0 || height <= 0) return;
    // Without a safe area given, the previous one is dropped for the whole surface.
    const Rect whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    *state = {width, height, safeArea.value_or(whole)};
}

}  // namespace Platform::Screen
