/*
 * Binds the four clip lists to their asset fields and looks the settings asset up by its path.
 */
#include "game/progression/catalogue/sounds_config.h"

using namespace Platform;

void SoundsConfig::Describe(Fields<SoundsConfig>& fields) {
    // The strings name the fields in the asset, so renaming a member must leave its string alone.
    fields.Optional("SwordAttack", &SoundsConfig::SwordAttack);
    fields.Optional("SwordBackswing", &SoundsConfig::SwordBackswing);
    fields.Optional("ClubsAttack", &SoundsConfig::ClubsAttack);
    fields.Optional("ClubsBackswing", &SoundsConfig::ClubsBackswing);
}

const SoundsConfig& SoundsConfig::Instance() {
    return Resources::Settings<SoundsConfig>("SettingsAssets/SoundsConfig", Log::Level::Error,
                                             "SoundsConfig not found.");
}
