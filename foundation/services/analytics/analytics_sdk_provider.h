#pragma once

#include "foundation/services/analytics/analytics.h"

namespace Quorvane::Services {

class AnalyticsSdkService {
public:
    /// Starts the platform's analytics service from the settings; does nothing when the id or the key is empty.
    static void Init();
};

/// Hands events to the platform's analytics service.
class AnalyticsSdkProvider : public IAnalytics {
public:
    /// When set, an event for whose name it answers true is dropped.
    static inline Platform::Global<std::function<bool(std::string_view)>> CustomEventFilter;

    /// Start-up hook, after the first scene has loaded: registers a provider if the settings ask for one.
    static void Bootstrap();

    AnalyticsSdkProvider() { AnalyticsSdkService::Init(); }

    virtual void SetUserData() {}

    /// Leaves out the parameters that are neither text nor a number.
    void SendCustomEvent(std::string_view eventName, const AnalyticsParams& param) override;
    virtual void SendTutorialStep(int step);
    virtual void SendBufferedEvents();
};

}  // namespace Quorvane::Services
