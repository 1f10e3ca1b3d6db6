/*
 * Gives static access to the analytics settings; the accessors go through Instance(), so a caller
 * needs no object of its own.
 */
#pragma once

#include <string>

#include "platform/resources/fields.h"

/// The analytics service's settings asset.
class AnalyticsSdkConfig {
public:
    static constexpr std::string_view ResourcesPath = "Configs/Services";

    static void Describe(Platform::Fields<AnalyticsSdkConfig>& fields);
    static const AnalyticsSdkConfig& Instance();

    static const std::string& AppId() { return Instance()._androidAppId; }
    static const std::string& SecretKey() { return Instance()._androidSecretKey; }

    bool ActiveLog = false;
    // Read by AnalyticsSdkProvider::Bootstrap(), which registers no provider while this is false.
    bool AutoInit = true;

private:
    std::string _androidAppId;
    std::string _androidSecretKey;
    std::string _iosAppId;
    std::string _iosSecretKey;
};
