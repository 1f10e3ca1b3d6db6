#pragma once

#include "platform/resources/fields.h"

namespace Quorvane::UI {

/// The framework's switches.
class Config {
public:
    static constexpr std::string_view FileName = "Config";

    static void Describe(Platform::Fields<Config>& fields);
    static const Config& Instance();

    static bool DisableCameraWhenAllPopupsClosed() { return Instance()._disableCameraWhenAllPopupsClosed; }
    static bool DisableCameraWhenAllMessageBoxClosed() { return Instance()._disableCameraWhenAllMessageBoxClosed; }

    /// Whether a click may end in the frame in which it began.
    static bool AllowOneFrameClick() { return Instance()._allowOneFrameClick; }

private:
    bool _disableCameraWhenAllPopupsClosed = false;
    bool _disableCameraWhenAllMessageBoxClosed = false;
    bool _allowOneFrameClick = false;
};

}  // namespace Quorvane::UI
