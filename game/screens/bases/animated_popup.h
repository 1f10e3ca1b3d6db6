#pragma once

#include "game/screens/bases/animated_view.h"
#include "game/screens/widgets/button.h"

/// A popup that springs up. It leaves the screen before its dimmer fades.
class AnimatedPopup : public AnimatedView<Quorvane::UI::Popup> {
public:
    static void Describe(Platform::Fields<AnimatedPopup>& fields);

protected:
    /// Makes the close areas close the popup.
    void OnCreate() override;
    void PlayAnimationClose(Platform::Ref<View>) override { Leave(); }

private:
    Platform::Task<> Leave();

    std::vector<Platform::Ref<Button>> _closeAreaButtons;
};
