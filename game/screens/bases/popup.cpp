/*
 * Orders a popup's opening and closing around the dimmer's fade, and reports completion only at
 * the end.
 */
#include "game/screens/bases/popup.h"

using namespace Platform;

namespace Quorvane::UI {

void Popup::Describe(Fields<Popup>& fields) {
    fields.Inherit<View>();
    fields.Optional("CloseButton", &Popup::CloseButton);
}

Task<> Popup::DimAndShow() {
    co_await Dim();
    MoveOnScreen();
    CompleteAnimationOpen();
}

Task<> Popup::HideAndUndim() {
    MoveOffScreen();
    // The popup is already parked here, so the screen brightens without it.
    co_await Undim();
    CompleteAnimationClose();
}

}  // namespace Quorvane::UI
