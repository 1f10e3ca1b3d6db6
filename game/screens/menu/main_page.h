#pragma once

#include "game/screens/bases/page.h"
#include "game/screens/menu/step_progress_bar.h"
#include "ui/widgets/base_button.h"

/// The menu's home page.
class MainPage final : public Quorvane::UI::Page, public Quorvane::UI::IMainPage {
public:
    static void Describe(Platform::Fields<MainPage>& fields);

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnOpenComplete() override { Welcome(); }
    void PlayAnimationOpen(Platform::Ref<View> previousView) override;
    void PlayAnimationClose(Platform::Ref<View> nextView) override;

    /// At each opening: a new player's name, then the level's rewards, then the daily one.
    Platform::Task<> Welcome();
    Platform::Task<> AskForName();

    Platform::Ref<Quorvane::UI::BaseButton> _playButton;
    Platform::Ref<Quorvane::UI::BaseButton> _levelsButton;
    Platform::Ref<Quorvane::UI::BaseButton> _weaponsButton;
    Platform::Ref<Quorvane::UI::BaseButton> _characterButton;
    Platform::Ref<StepProgressBar> _stepProgressBar;
};
