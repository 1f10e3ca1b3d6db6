#pragma once

#include "game/screens/bases/popup.h"
#include "game/screens/widgets/button.h"

/// The settings asset "SettingsAssets/Privacy".
struct PrivacySettings {
    static void Describe(Platform::Fields<PrivacySettings>& fields) {
        fields.Required("Address", &PrivacySettings::Address);
    }

    std::string Address;  // a web address, or a packaged page
};

/// Asks for consent at the first launch. Closing it is consenting.
class PrivacyPolicy final : public Quorvane::UI::Popup {
public:
    static void Describe(Platform::Fields<PrivacyPolicy>& fields);

    static bool Accepted();
    static void SetAccepted(bool accepted);

private:
    void OnCreate() override;
    void OnCloseStart() override { SetAccepted(true); }

    Platform::Ref<Button> _acceptButton;
    Platform::Ref<Quorvane::UI::BaseButton> _link;
};
