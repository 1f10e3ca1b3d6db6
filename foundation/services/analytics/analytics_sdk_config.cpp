/*
 * Loads the analytics settings from a resource asset. Describe() ties the asset's stored names to
 * members, and Instance() names the path to load from.
 */
#include "foundation/services/analytics/analytics_sdk_config.h"

using namespace Platform;

void AnalyticsSdkConfig::Describe(Fields<AnalyticsSdkConfig>& fields) {
    fields.Optional("_androidAppId", &AnalyticsSdkConfig::_androidAppId);
    fields.Optional("_androidSecretKey", &AnalyticsSdkConfig::_androidSecretKey);
    fields.Optional("_iosAppId", &AnalyticsSdkConfig::_iosAppId);
    fields.Optional("_iosSecretKey", &AnalyticsSdkConfig::_iosSecretKey);
    fields.Optional("ActiveLog", &AnalyticsSdkConfig::ActiveLog);
    fields.Optional("AutoInit", &AnalyticsSdkConfig::AutoInit);
}

const AnalyticsSdkConfig& AnalyticsSdkConfig::Instance() {
    // Comes out as Configs/Services/AnalyticsSdk and is built on the first call only.
    static const std::string path = std::string(ResourcesPath) + "/AnalyticsSdk";
    return Resources::Settings<AnalyticsSdkConfig>(path, Log::Level::Error, "Created new AnalyticsSdkConfig");
}
