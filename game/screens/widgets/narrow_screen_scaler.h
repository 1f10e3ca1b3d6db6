#pragma once

#include <algorithm>

#include "platform/engine/screen.h"
#include "ui/core/screen_fitters.h"

/// Shrinks its object on screens that are too narrow for it, in proportion to their width.
class NarrowScreenScaler final : public Quorvane::UI::ScreenFitter {
public:
    static void Describe(Platform::Fields<NarrowScreenScaler>& fields) {
        fields.Optional("_fullSizeAspect", &NarrowScreenScaler::_fullSizeAspect);
    }

private:
    void Fit() override {
        const Platform::Vector2 screen = Platform::Screen::Size();
        GetTransform().SetLocalScale(Platform::Vector3(std::min(1.0f, screen.x / screen.y / _fullSizeAspect)));
    }

    float _fullSizeAspect = 16.0f / 9.0f;
};
