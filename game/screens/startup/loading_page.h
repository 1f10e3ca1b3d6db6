#pragma once

#include "game/screens/bases/page.h"
#include "ui/views/blocker.h"

/// Shown while the pools are filled and every view is made. Then it asks for consent, once, and opens the main page.
class LoadingPage final : public Quorvane::UI::Page, public Quorvane::UI::ILoadingPage {
public:
    /// Whether that page is made ahead.
    static bool IsLoadPage(Quorvane::UI::ViewType type);

private:
    void OnOpenComplete() override;
    void OnCloseComplete() override;

    Platform::Routine LoadGame();
    void AskForConsent();

    Platform::Ref<Quorvane::UI::Blocker> _blocker;
};
