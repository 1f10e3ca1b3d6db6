#pragma once

#include "game/screens/bases/animated_view.h"

/// A message box that springs up. It stays in place, transparent, until its dimmer has faded.
class AnimatedMessageBox : public AnimatedView<Quorvane::UI::MessageBox> {
protected:
    void PlayAnimationClose(Platform::Ref<View>) override { Leave(); }

private:
    Platform::Task<> Leave() {
        co_await PopOut();
        co_await Undim();
        MoveOffScreen();
        SetAlpha(1.0f);
        CompleteAnimationClose();
    }
};
