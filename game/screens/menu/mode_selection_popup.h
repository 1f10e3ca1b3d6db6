#pragma once

#include "game/gameplay/match/battle_mode.h"
#include "game/screens/bases/animated_popup.h"

/// Offers the match modes. Once it has closed on a choice, a match starts in a random arena.
class ModeSelectionPopup final : public AnimatedPopup {
public:
    using BattleMode = Ravelmark::Gameplay::BattleMode;

    static void Describe(Platform::Fields<ModeSelectionPopup>& fields);

    static BattleMode CurrentMode() { return *Ravelmark::Gameplay::CurrentBattleMode; }
    static void SetCurrentMode(BattleMode mode) { *Ravelmark::Gameplay::CurrentBattleMode = mode; }

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnCloseComplete() override;

    void OpenRandomMap();

    Platform::Ref<Button> _fightModeButton;
};
