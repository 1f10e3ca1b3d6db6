/*
 * Declares a two-button question box whose opener passes the text and the callbacks under three
 * keys. The box holds the callbacks only from the start of opening to the start of closing.
 */
#pragma once

#include "game/screens/bases/animated_message_box.h"

/// Asks a question, and runs the opener's callback for yes or for no.
class DialogMessageBox final : public AnimatedMessageBox {
public:
    // May be left out of the parameter: a default question is then shown.
    static constexpr const char* MessageKey = "Message";
    static constexpr const char* PositiveActionKey = "PositiveAction";
    static constexpr const char* NegativeActionKey = "NegativeAction";

    static void Describe(Platform::Fields<DialogMessageBox>& fields);

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnCloseStart() override;

    void Answer(Platform::Action action);

    Platform::Ref<Quorvane::UI::Text> _messageText;
    Platform::Ref<Quorvane::UI::BaseButton> _positiveButton;
    Platform::Ref<Quorvane::UI::BaseButton> _negativeButton;

    Platform::Action _positiveAction;
    Platform::Action _negativeAction;
};
