#include "ui/core/config.h"

#include "platform/core/global.h"

using namespace Platform;

namespace Quorvane::UI {

void Config::Describe(Fields<Config>& fields) {
    fields.Optional("_disableCameraWhenAllPopupsClosed", &Config::_disableCameraWhenAllPopupsClosed);
    fields.Optional("_disableCameraWhenAllMessageBoxClosed", &Config::_disableCameraWhenAllMessageBoxClosed);
    fields.Optional("_allowOneFrameClick", &Config::_allowOneFrameClick);
}

const Config& Config::Instance() {
    static Global<Asset<Config>> instance;
    if (!*instance) {
        const std::string path = fmt::format("SettingsAssets/{}", FileName);
        *instance = Resources::LoadOrCreate<Config>(path, Log::Level::Error, "Created new Config");
    }
    return **instance;
}

}  // namespace Quorvane::UI
