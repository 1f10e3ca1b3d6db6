#pragma once

#include "platform/platform.h"
#include "ui/core/screen_fitters.h"

/// Scales its object so that its sprite covers the screen, or spans it in one direction.
class SpriteScaler final : public Quorvane::UI::ScreenFitter {
public:
    static void Describe(Platform::Fields<SpriteScaler>& fields);

private:
    void Fit() override;

    bool _byWidth = false;  // as wide as the screen, in proportion
    bool _onlyWidth = false;
    bool _onlyHeight = false;
};
