#pragma once

namespace Platform {

/// The size of a screen in pixels.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;  // 0 when unknown

    bool operator==(const Resolution&) const = default;
};

}  // namespace Platform
