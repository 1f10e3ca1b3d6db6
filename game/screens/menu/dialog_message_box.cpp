/*
 * Wires both buttons once at creation, then takes the text and the two callbacks from the view
 * parameter at each opening. A click runs its callback, if there is one, and closes the box; the
 * start of closing drops both callbacks.
 */
#include "game/screens/menu/dialog_message_box.h"

#include "game/screens/bases/view_param_extensions.h"

using namespace Platform;
using ViewParamExtensions::GetValueOrDefault;

void DialogMessageBox::Describe(Fields<DialogMessageBox>& fields) {
    fields.Inherit<AnimatedView>();
    fields.Required("_messageText", &DialogMessageBox::_messageText);
    fields.Required("_positiveButton", &DialogMessageBox::_positiveButton);
    fields.Required("_negativeButton", &DialogMessageBox::_negativeButton);
}

void DialogMessageBox::OnCreate() {
    _negativeButton->Click.Subscribe(this, [this] { Answer(_negativeAction); });
    _positiveButton->Click.Subscribe(this, [this] { Answer(_positiveAction); });
}

void DialogMessageBox::OnOpenStart(const Quorvane::UI::ViewParam* param) {
    _messageText->SetValue(GetValueOrDefault<std::string>(param, MessageKey, "ARE YOU SURE ABOUT<br>THAT?"));
    _positiveAction = GetValueOrDefault<Action>(param, PositiveActionKey);
    _negativeAction = GetValueOrDefault<Action>(param, NegativeActionKey);
}

void DialogMessageBox::OnCloseStart() { _positiveAction = _negativeAction = {}; }

// The action is taken by value, so the call runs on a copy that stays valid even if OnCloseStart
// clears the fields meanwhile.
void DialogMessageBox::Answer(Action action) {
    if (action) action();
    Close();
}
