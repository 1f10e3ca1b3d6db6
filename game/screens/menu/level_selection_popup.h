#pragma once

#include "game/screens/bases/animated_popup.h"
#include "game/screens/menu/menu_navigation.h"

/// Starts a match in the arena that the player picks.
class LevelSelectionPopup final : public AnimatedPopup {
public:
    static void Describe(Platform::Fields<LevelSelectionPopup>& fields);

private:
    void OnCreate() override;

    void Enter(MenuNavigation::Arena arena);

    Platform::Ref<Quorvane::UI::BaseButton> _dungeonButton;
    Platform::Ref<Quorvane::UI::BaseButton> _coliseumButton;
};
