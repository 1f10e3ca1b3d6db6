#include "foundation/services/analytics/analytics.h"

#include "foundation/services/analytics/analytics_debug.h"

namespace Quorvane {
namespace {

Platform::Global<std::vector<std::shared_ptr<IAnalytics>>> Providers;
Platform::Global<AnalyticsParams> CachedEventParams;

}  // namespace

void Analytics::RegisterProvider(std::shared_ptr<IAnalytics> provider) { Providers->push_back(std::move(provider)); }

void Analytics::SendCustomEvent(std::string_view eventName, AnalyticsParams* param) {
    if (Providers->empty() && !AnalyticsDebug::Enabled()) return;
    if (!param) {
        param = &*CachedEventParams;
        param->clear();
    }
    for (const auto& [key, getter] : *CustomEventsExtraParams) param->TryAdd(key, getter());

    if (AnalyticsDebug::Enabled()) {
        AnalyticsDebug::Data().emplace_back(eventName, param, static_cast<float>(AnalyticsDebug::EventShowTime()));
    }
    for (std::size_t index = 0; index < Providers->size(); ++index) {
        (*Providers)[index]->SendCustomEvent(eventName, *param);
    }
}

}  // namespace Quorvane
