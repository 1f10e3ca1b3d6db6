/*
 * Closes a popup from its close areas and plays its way out.
 */
#include "game/screens/bases/animated_popup.h"

using namespace Platform;

void AnimatedPopup::Describe(Fields<AnimatedPopup>& fields) {
    fields.Inherit<AnimatedView>();
    fields.Optional("_closeAreaButtons", &AnimatedPopup::_closeAreaButtons);
}

void AnimatedPopup::OnCreate() {
    for (const Ref<Button>& area : _closeAreaButtons) area->Click.Subscribe(this, [this] { Close(); });
}

Task<> AnimatedPopup::Leave() {
    co_await PopOut();
    // `PopOut` has faded the graphics to 0; this makes them opaque again.
    SetAlpha(1.0f);
    co_await HideAndUndim();
}
