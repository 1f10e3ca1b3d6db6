/*
 * Lists the framework's switches by their serialized names and fetches the settings object that
 * holds them.
 */
#include "ui/core/config.h"

using namespace Platform;

namespace Quorvane::UI {

void Config::Describe(Fields<Config>& fields) {
    fields.Optional("_disableCameraWhenAllPopupsClosed", &Config::_disableCameraWhenAllPopupsClosed);
    fields.Optional("_disableCameraWhenAllMessageBoxClosed", &Config::_disableCameraWhenAllMessageBoxClosed);
    fields.Optional("_allowOneFrameClick", &Config::_allowOneFrameClick);
}

// The path, "SettingsAssets/Config", is built on the first call only, while the settings are
// requested from Resources every time.
const Config& Config::Instance() {
    static const std::string path = fmt::format("SettingsAssets/{}", FileName);
    return Resources::Settings<Config>(path, Log::Level::Error, "Created new Config");
}

}  // namespace Quorvane::UI
