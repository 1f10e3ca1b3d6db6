#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "platform/containers/ordered_map.h"
#include "platform/core/global.h"

namespace Quorvane {

using AnalyticsValue = std::variant<std::monostate, std::string, bool, std::int32_t, std::int64_t, float, double>;
using AnalyticsParams = Platform::OrderedMap<std::string, AnalyticsValue>;

/// A receiver of analytics events. The parameters are valid only during the call.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void SendCustomEvent(std::string_view eventName, const AnalyticsParams& param) = 0;
};

/// Hands each event to every provider, and to the debug overlay. Without either, events are dropped.
class Analytics {
public:
    /// Added to every event that has no parameter of that name, with the value that the getter gives then.
    static inline Platform::Global<Platform::OrderedMap<std::string, std::function<AnalyticsValue()>>>
        CustomEventsExtraParams;

    static void RegisterProvider(std::shared_ptr<IAnalytics> provider);

    /// The extra parameters are added to `param` itself.
    static void SendCustomEvent(std::string_view eventName, AnalyticsParams* param = nullptr);
};

}  // namespace Quorvane
