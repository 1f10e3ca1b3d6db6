#pragma once

#include "game/screens/bases/fade_screen.h"
#include "ui/core/layer_manager.h"
#include "ui/views/view.h"

namespace Quorvane::UI {

/// What the game's views of all three layers share: they appear and vanish at once, and ignore the back key.
template <class Base>
class GameView : public Base {
public:
    void BackPressed() override {}

    void MoveOnScreen() { this->SetPosition2D({}); }
    void MoveOffScreen() { this->SetPosition2D(ParkingPosition); }

protected:
    void PlayAnimationOpen(Platform::Ref<View>) override {
        MoveOnScreen();
        this->CompleteAnimationOpen();
    }

    void PlayAnimationClose(Platform::Ref<View>) override {
        MoveOffScreen();
        this->CompleteAnimationClose();
    }
};

/// A view that can hold a dimmer behind itself, on its own layer.
template <class Base>
class DimmedView : public GameView<Base> {
protected:
    /// Each ends with its fade, or at once when there is nothing to do.
    Platform::Task<> Dim() {
        if (FadeScreen) co_return;
        FadeScreen = Recycler::Get<::FadeScreen>();
        co_await FadeDimmer(::FadeScreen::DefaultInColor, ::FadeScreen::DefaultInValue);
    }

    Platform::Task<> Undim() {
        if (!FadeScreen) co_return;
        co_await FadeDimmer(::FadeScreen::DefaultOutColor, 0.0f);
        Recycler::Release(std::exchange(FadeScreen, {}));
    }

    Platform::Ref<::FadeScreen> FadeScreen;

private:
    Platform::Tween FadeDimmer(const Platform::Color& from, float alpha) {
        return FadeScreen->Fade(from, alpha, ::FadeScreen::DefaultDuration, LayerManager::GetLayer(this->BaseType()));
    }
};

}  // namespace Quorvane::UI
