#pragma once

#include <string>
#include <vector>

#include "platform/resources/fields.h"

namespace Quorvane::Services {

/// Flags.
enum class AdTypes { None = 0, Interstitial = 1, Banner = 2, RewardedVideo = 4, NonSkippableVideo = 8 };

constexpr AdTypes operator|(AdTypes left, AdTypes right) {
    return static_cast<AdTypes>(static_cast<int>(left) | static_cast<int>(right));
}

namespace AdTypesExtensions {
/// Whether the two share a flag.
constexpr bool Contains(AdTypes target, AdTypes value) {
    return (static_cast<int>(target) & static_cast<int>(value)) != 0;
}
}  // namespace AdTypesExtensions

enum class LogLevel { None = 0, Debug = 1, Verbose = 2 };

struct DisabledNetwork {
    static void Describe(Platform::Fields<DisabledNetwork>& fields);

    std::string Name;
    bool iOS = false;
    bool Android = false;
};

/// A network that is switched off for some kinds of ad only.
struct DisabledNetworkTypes : DisabledNetwork {
    static void Describe(Platform::Fields<DisabledNetworkTypes>& fields);

    AdTypes Types = AdTypes::None;
};

/// The ad service's settings asset.
class AdsConfig {
public:
    static constexpr std::string_view ResourcesPath = "Configs/Services";

    static void Describe(Platform::Fields<AdsConfig>& fields);
    static const AdsConfig& Instance();

    static const std::string& AppKey() { return Instance()._androidAppKey; }

    Services::AdTypes AdTypes = Services::AdTypes::None;
    Services::AdTypes AutoCachedAdTypes = Services::AdTypes::None;
    std::vector<DisabledNetwork> DisabledNetworks;
    std::vector<Services::DisabledNetworkTypes> DisabledNetworkTypes;
    bool DisableLocationPermissionCheck = true;
    bool DisableWriteExternalStoragePermissionCheck = true;
    Services::LogLevel LogLevel = Services::LogLevel::None;
    bool TestMode = false;

    // For packaging; not read at run time.
    bool AddLocationUsageDescription = false;
    bool AddCalendarUsageDescription = false;
    std::string GADApplicationIdentifier;
    std::string LocationUsageDescription = "needs your location for analytics and advertising purposes";
    std::string CalendarUsageDescription =
        "needs your calendar to provide personalised advertising experience tailored to you";

private:
    std::string _androidAppKey;
    std::string _iosAppKey;
};

}  // namespace Quorvane::Services
