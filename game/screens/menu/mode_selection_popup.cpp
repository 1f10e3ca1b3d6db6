/*
 * The player's choice is kept in the shared battle mode, not in the popup. The fight button sets
 * it to Korrodan and closes, and OnCloseComplete starts a match only if it finds that value.
 */
#include "game/screens/menu/mode_selection_popup.h"

#include "game/screens/menu/character_preview.h"
#include "game/screens/menu/menu_navigation.h"

using namespace Platform;
using MenuNavigation::Arena;

namespace {
constexpr std::array Arenas{Arena::Dungeon, Arena::Coliseum};
}

void ModeSelectionPopup::Describe(Fields<ModeSelectionPopup>& fields) {
    fields.Inherit<AnimatedPopup>();
    fields.Required("_fightModeButton", &ModeSelectionPopup::_fightModeButton);
}

void ModeSelectionPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    CloseButton->Click.Subscribe(this, [this] { Close(); });
    _fightModeButton->Click.Subscribe(this, &ModeSelectionPopup::OpenRandomMap);
}

void ModeSelectionPopup::OnOpenStart(const Quorvane::UI::ViewParam*) {
    if (const auto preview = CharacterPreview::Instance()) preview->SetInitRotation(true);
    // Without this reset, a Korrodan left from an earlier choice would start a match even when the
    // player just closes the popup.
    SetCurrentMode(BattleMode::None);
}

void ModeSelectionPopup::OpenRandomMap() {
    SetCurrentMode(BattleMode::Korrodan);
    Close();
}

void ModeSelectionPopup::OnCloseComplete() {
    if (CurrentMode() == BattleMode::Korrodan) MenuNavigation::StartMatch(Random::Pick(Arenas));
}
