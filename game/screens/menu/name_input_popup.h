#pragma once

#include "game/screens/bases/animated_popup.h"
#include "ui/widgets/input_field.h"

/// Asks a new player for a name. The one that it suggests is stored at once, so nobody is asked twice.
class NameInputPopup final : public AnimatedPopup {
public:
    static void Describe(Platform::Fields<NameInputPopup>& fields);

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;

    void Confirm();

    Platform::Ref<Quorvane::UI::InputField> _inputField;
    Platform::Ref<Button> _okButton;
};
