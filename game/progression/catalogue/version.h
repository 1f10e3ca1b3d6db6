#pragma once

#include <string_view>

/// The build stamp. A release pipeline writes its own values here.
namespace Quorvane::Version {

inline constexpr std::string_view BuildNumber = "UNKNOWN";
inline constexpr std::string_view Commit = "UNKNOWN";
inline constexpr std::string_view Branch = "UNKNOWN";
inline constexpr int BuildDate = -1;

constexpr bool IsMaster() { return Branch == "master"; }

}  // namespace Quorvane::Version
