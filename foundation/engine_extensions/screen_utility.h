#pragma once

#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/global.h"
#include "platform/sprites/resolution.h"

namespace Quorvane {

/// Two corners of a rectangle in viewport units: 0 to 1 across the screen.
struct Corners {
    Platform::Vector3 BottomLeft;
    Platform::Vector3 UpperRight;
};

/// Watches the screen's size, and keeps the safe area that goes with it.
class ScreenUtility {
public:
    /// Raised before the first frame is drawn, and before each one whose size differs from the last.
    static inline Platform::Global<Platform::Event<const Platform::Resolution&>> ResolutionChanged;

    /// Start-up hook, after the first scene has loaded.
    static void Init();

    static Platform::Resolution Resolution();

    /// As of the last change of size.
    static Platform::Rect SafeArea() { return *_safeArea; }
    static Corners SafeAreaCorners();

    /// As the device reports it now.
    static Platform::Rect GetSafeAreaRect() { return GetSafeArea(Resolution()); }
    static Platform::Rect GetSafeArea(const Platform::Resolution& resolution);

private:
    static void CheckSize();

    static inline Platform::Global<Platform::Rect> _safeArea;
    static inline Platform::Global<Platform::Resolution> _resolution;
};

}  // namespace Quorvane
