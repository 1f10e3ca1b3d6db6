/*
 * Compares the screen's size with the last one seen before each render, and on a difference stores
 * the new size and safe area.
 */
#include "foundation/engine_extensions/screen_utility.h"

#include "platform/engine/application.h"
#include "platform/engine/screen.h"

namespace Quorvane {

using namespace Platform;

void ScreenUtility::Init() {
    *_safeArea = {0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
    Application::BeforeRender->Subscribe(&CheckSize);
}

Resolution ScreenUtility::Resolution() { return {Screen::Width(), Screen::Height()}; }

Corners ScreenUtility::SafeAreaCorners() {
    // On a screen 2000 high, a safe area from 100 to 1900 gives heights of 0.05 and 0.95.
    return {WithZ(_safeArea->Min() / Screen::Size(), 0.0f), WithZ(_safeArea->Max() / Screen::Size(), 0.0f)};
}

Rect ScreenUtility::GetSafeArea(const Platform::Resolution&) { return Screen::SafeArea(); }

void ScreenUtility::CheckSize() {
    if (Resolution() == *_resolution) return;
    *_resolution = Resolution();
    *_safeArea = GetSafeAreaRect();
    // Raised last, so that a listener that asks for the safe area gets the new one.
    ResolutionChanged->Raise(*_resolution);
}

}  // namespace Quorvane
