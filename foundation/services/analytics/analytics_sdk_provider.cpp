/*
 * Connects the game's analytics interface to the platform's AnalyticsLog. Bootstrap() creates a
 * provider, whose constructor runs Init(), so the service is started before the provider is
 * registered. A custom event then passes the filter, has its parameters converted by ForSdk() and
 * goes on to RecordEvent().
 */
#include "foundation/services/analytics/analytics_sdk_provider.h"

#include "foundation/services/analytics/analytics_sdk_config.h"
#include "platform/services/analytics_log.h"

namespace Quorvane::Services {

using namespace Platform;

namespace {

using SdkValue = std::optional<decltype(AnalyticsLog::Parameter::value)>;

// These overloads turn a held value into the service's type; nullopt tells SendCustomEvent() to
// leave the parameter out.
SdkValue ForSdk(std::monostate) { return std::nullopt; }
// Without its own overload a bool would fall to the generic one below.
SdkValue ForSdk(bool) { return std::nullopt; }
SdkValue ForSdk(float value) { return static_cast<double>(value); }
SdkValue ForSdk(const auto& value) { return value; }

}  // namespace

void AnalyticsSdkService::Init() {
    if (AnalyticsSdkConfig::AppId().empty() || AnalyticsSdkConfig::SecretKey().empty()) return;
    AnalyticsLog::SetLogging(AnalyticsSdkConfig::Instance().ActiveLog);
    AnalyticsLog::Initialize(AnalyticsSdkConfig::AppId(), AnalyticsSdkConfig::SecretKey());
}

void AnalyticsSdkProvider::Bootstrap() {
    if (AnalyticsSdkConfig::Instance().AutoInit) Analytics::RegisterProvider(std::make_shared<AnalyticsSdkProvider>());
}

void AnalyticsSdkProvider::SendCustomEvent(std::string_view eventName, const AnalyticsParams& param) {
    // The first test keeps an unset filter from being called, which would throw.
    if (*CustomEventFilter && (*CustomEventFilter)(eventName)) return;
    std::vector<AnalyticsLog::Parameter> parameters;
    for (const auto& [key, value] : param) {
        if (SdkValue converted = std::visit([](const auto& held) { return ForSdk(held); }, value)) {
            parameters.push_back({key, std::move(*converted)});
        }
    }
    // Runs even when no parameter is left, so the event itself still goes out.
    AnalyticsLog::RecordEvent(eventName, parameters);
}

void AnalyticsSdkProvider::SendTutorialStep(int step) { AnalyticsLog::RecordTutorialStep(step); }

void AnalyticsSdkProvider::SendBufferedEvents() { AnalyticsLog::Flush(); }

}  // namespace Quorvane::Services
