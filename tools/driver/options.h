#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/calendar.h"
#include "platform/core/geometry.h"
#include "platform/resources/data.h"

namespace Drive {

struct Options {
    std::string dataFolder;  // empty: a fresh temporary one
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::optional<Platform::Rect> safeArea;
    Platform::Calendar::UtcTime date = std::chrono::sys_days(std::chrono::year(2027) / 1 / 5) + std::chrono::hours(10);
    std::vector<Platform::Data::Member> preferences;
    std::optional<int> bots;
    bool draw = false;
    bool pace = false;                      // each frame takes at least its 1/60 s of wall time, as in the window
    std::optional<std::string> scene;       // to start in, instead of the game's first
    std::vector<std::string> assetFolders;  // searched ahead of the game's own
    std::string script;                     // a path, or "-" for standard input
};

/// Throws `UsageError`.
Options ParseOptions(const std::vector<std::string>& arguments);

}  // namespace Drive
