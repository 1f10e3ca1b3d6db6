#include "foundation/services/analytics/analytics_sdk_config.h"

#include "platform/core/global.h"

using namespace Platform;

namespace {
Global<Asset<AnalyticsSdkConfig>> instance;
}

void AnalyticsSdkConfig::Describe(Fields<AnalyticsSdkConfig>& fields) {
    fields.Optional("_androidAppId", &AnalyticsSdkConfig::_androidAppId);
    fields.Optional("_androidSecretKey", &AnalyticsSdkConfig::_androidSecretKey);
    fields.Optional("_iosAppId", &AnalyticsSdkConfig::_iosAppId);
    fields.Optional("_iosSecretKey", &AnalyticsSdkConfig::_iosSecretKey);
    fields.Optional("ActiveLog", &AnalyticsSdkConfig::ActiveLog);
    fields.Optional("AutoInit", &AnalyticsSdkConfig::AutoInit);
}

const AnalyticsSdkConfig& AnalyticsSdkConfig::Instance() {
    if (!*instance) {
        *instance = Resources::LoadOrCreate<AnalyticsSdkConfig>(std::string(ResourcesPath) + "/AnalyticsSdk",
                                                                Log::Level::Error, "Created new AnalyticsSdkConfig");
    }
    return **instance;
}
