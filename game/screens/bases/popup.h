#pragma once

#include "game/screens/bases/game_view.h"
#include "ui/views/base_popup.h"
#include "ui/widgets/base_button.h"

namespace Quorvane::UI {

/// The base of the game's popups: it appears once the screen behind it has darkened.
class Popup : public DimmedView<BasePopup> {
public:
    static void Describe(Platform::Fields<Popup>& fields);

    /// Start-up hook, before the first scene loads: tells the layer where the templates are.
    static void Initialization();

protected:
    void PlayAnimationOpen(Platform::Ref<View>) override { DimAndShow(); }
    void PlayAnimationClose(Platform::Ref<View>) override { HideAndUndim(); }

    Platform::Task<> HideAndUndim();

    /// Each popup decides what it does.
    Platform::Ref<BaseButton> CloseButton;

private:
    Platform::Task<> DimAndShow();
};

}  // namespace Quorvane::UI
