/*
 * Keeps the player's consent as a number in the preferences and wires the popup's two controls.
 * The accept button merely closes the popup; the consent is stored as the closing starts.
 */
#include "game/screens/startup/privacy_policy.h"

#include "platform/services/browser.h"
#include "platform/storage/preferences.h"

using namespace Platform;

namespace {

constexpr std::string_view AcceptedKey = "PrivacyPolicy.Accepted";

void OpenPolicy() {
    // Without the settings asset the link does nothing.
    if (const auto settings = Resources::Load<PrivacySettings>("SettingsAssets/Privacy")) {
        Browser::Open(settings->Address);
    }
}

}  // namespace

void PrivacyPolicy::Describe(Fields<PrivacyPolicy>& fields) {
    fields.Inherit<Popup>();
    fields.Required("_acceptButton", &PrivacyPolicy::_acceptButton);
    fields.Required("_link", &PrivacyPolicy::_link);
}

bool PrivacyPolicy::Accepted() { return Preferences::GetInt(AcceptedKey) > 0; }

void PrivacyPolicy::SetAccepted(bool accepted) { Preferences::SetInt(AcceptedKey, accepted ? 1 : 0); }

void PrivacyPolicy::OnCreate() {
    _acceptButton->Click.Subscribe(this, [this] { Close(); });
    _link->Click.Subscribe(OpenPolicy);
}
