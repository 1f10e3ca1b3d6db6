/*
 * Stores a generated name as soon as it opens and puts it in the field for editing. Confirm
 * replaces it only if the typed text is not blank, and closes either way.
 */
#include "game/screens/menu/name_input_popup.h"

#include "game/gameplay/match/name_generator.h"
#include "game/progression/profile/player_data.h"
#include "platform/core/unicode.h"

using namespace Platform;

void NameInputPopup::Describe(Fields<NameInputPopup>& fields) {
    fields.Inherit<AnimatedPopup>();
    fields.Required("_inputField", &NameInputPopup::_inputField);
    fields.Required("_okButton", &NameInputPopup::_okButton);
}

void NameInputPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    _okButton->Click.Subscribe(this, &NameInputPopup::Confirm);
}

void NameInputPopup::OnOpenStart(const Quorvane::UI::ViewParam*) {
    PlayerData::SetName(NameGenerator::Get());
    _inputField->SetValue(PlayerData::Name());
}

void NameInputPopup::Confirm() {
    const std::string& typed = _inputField->Value();
    // all_of is true for no characters at all, so an empty field also keeps the suggested name.
    if (!std::ranges::all_of(Unicode::ToUtf16(typed), Unicode::IsWhiteSpace)) PlayerData::SetName(typed);
    Close();
}
