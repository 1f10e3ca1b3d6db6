/*
 * Shows the string under MessageKey in capitals. Without a parameter the old text stays; a missing
 * key or a value of another type empties it.
 */
#include "game/screens/menu/monolog.h"

#include "platform/core/unicode.h"

using namespace Platform;

void Monolog::Describe(Fields<Monolog>& fields) {
    fields.Inherit<AnimatedView>();
    fields.Required("_message", &Monolog::_message);
}

void Monolog::OnOpenStart(const Quorvane::UI::ViewParam* param) {
    if (!param) return;
    const auto* message = param->ContainsKey(MessageKey) ? std::any_cast<std::string>(&(*param)[MessageKey]) : nullptr;
    _message->SetValue(message ? Unicode::ToUpper(*message) : "");
}
