#include "foundation/services/ads/ads_config.h"

namespace Quorvane::Services {

using namespace Platform;

void DisabledNetwork::Describe(Fields<DisabledNetwork>& fields) {
    fields.Required("Name", &DisabledNetwork::Name);
    fields.Optional("iOS", &DisabledNetwork::iOS);
    fields.Optional("Android", &DisabledNetwork::Android);
}

void DisabledNetworkTypes::Describe(Fields<DisabledNetworkTypes>& fields) {
    fields.Inherit<DisabledNetwork>();
    fields.Required("Types", &DisabledNetworkTypes::Types);
}

void AdsConfig::Describe(Fields<AdsConfig>& fields) {
    fields.Optional("_androidAppKey", &AdsConfig::_androidAppKey);
    fields.Optional("_iosAppKey", &AdsConfig::_iosAppKey);
    fields.Optional("AdTypes", &AdsConfig::AdTypes);
    fields.Optional("AutoCachedAdTypes", &AdsConfig::AutoCachedAdTypes);
    fields.Optional("DisabledNetworks", &AdsConfig::DisabledNetworks);
    fields.Optional("DisabledNetworkTypes", &AdsConfig::DisabledNetworkTypes);
    fields.Optional("DisableLocationPermissionCheck", &AdsConfig::DisableLocationPermissionCheck);
    fields.Optional("DisableWriteExternalStoragePermissionCheck",
                    &AdsConfig::DisableWriteExternalStoragePermissionCheck);
    fields.Optional("LogLevel", &AdsConfig::LogLevel);
    fields.Optional("TestMode", &AdsConfig::TestMode);
    fields.Optional("AddLocationUsageDescription", &AdsConfig::AddLocationUsageDescription);
    fields.Optional("AddCalendarUsageDescription", &AdsConfig::AddCalendarUsageDescription);
    fields.Optional("GADApplicationIdentifier", &AdsConfig::GADApplicationIdentifier);
    fields.Optional("LocationUsageDescription", &AdsConfig::LocationUsageDescription);
    fields.Optional("CalendarUsageDescription", &AdsConfig::CalendarUsageDescription);
}

const AdsConfig& AdsConfig::Instance() {
    static const std::string path = std::string(ResourcesPath) + "/Ads";
    return Resources::Settings<AdsConfig>(path, Log::Level::Error, "Created new Ads");
}

}  // namespace Quorvane::Services
