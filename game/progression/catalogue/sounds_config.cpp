#include "game/progression/catalogue/sounds_config.h"

#include "platform/core/global.h"

using namespace Platform;

namespace {
Global<Asset<SoundsConfig>> instance;
}

void SoundsConfig::Describe(Fields<SoundsConfig>& fields) {
    fields.Optional("SwordAttack", &SoundsConfig::SwordAttack);
    fields.Optional("SwordBackswing", &SoundsConfig::SwordBackswing);
    fields.Optional("ClubsAttack", &SoundsConfig::ClubsAttack);
    fields.Optional("ClubsBackswing", &SoundsConfig::ClubsBackswing);
}

const SoundsConfig& SoundsConfig::Instance() {
    if (!*instance) {
        *instance = Resources::LoadOrCreate<SoundsConfig>("SettingsAssets/SoundsConfig", Log::Level::Error,
                                                          "SoundsConfig not found.");
    }
    return **instance;
}
