#pragma once

#include <vector>

#include "foundation/services/analytics/analytics.h"

namespace Quorvane {

/// One line of the overlay.
struct AnalyticsDebugData {
    AnalyticsDebugData(std::string_view eventName, const AnalyticsParams* param, float showTime);

    float ShowTime;  // seconds left
    std::string Message;
};

/// An overlay that lists the latest analytics events, newest first. It is off unless switched on.
class AnalyticsDebug {
public:
    static bool Enabled();
    static void SetEnabled(bool enabled);

    /// Seconds of game time for which an event stays.
    static int EventShowTime();
    static void SetEventShowTime(int seconds);

    /// Oldest first.
    static std::vector<AnalyticsDebugData>& Data();
};

}  // namespace Quorvane
