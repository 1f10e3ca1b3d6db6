/*
 * Each arena button passes its fixed arena to Enter, while the close button leaves without
 * starting a match.
 */
#include "game/screens/menu/level_selection_popup.h"

using namespace Platform;
using MenuNavigation::Arena;

void LevelSelectionPopup::Describe(Fields<LevelSelectionPopup>& fields) {
    fields.Inherit<AnimatedPopup>();
    fields.Required("_dungeonButton", &LevelSelectionPopup::_dungeonButton);
    fields.Required("_coliseumButton", &LevelSelectionPopup::_coliseumButton);
}

void LevelSelectionPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    CloseButton->Click.Subscribe(this, [this] { Close(); });
    _dungeonButton->Click.Subscribe(this, [this] { Enter(Arena::Dungeon); });
    _coliseumButton->Click.Subscribe(this, [this] { Enter(Arena::Coliseum); });
}

// The HUD is opened while this popup is still up, unlike in ModeSelectionPopup, which starts the
// match once it has closed.
void LevelSelectionPopup::Enter(Arena arena) {
    MenuNavigation::StartMatch(arena);
    Close();
}
