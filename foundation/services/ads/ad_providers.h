#pragma once

#include "platform/core/event.h"

namespace Quorvane::Services {

/// A source of one kind of ad. It keeps only the callbacks of its latest `Show`, and runs one of them.
class IAdProvider {
public:
    struct Callbacks {
        Platform::Action completed;
        Platform::Action skipped;  // a video was closed before its end
        Platform::Action failed;   // the ad could not be shown after all
    };

    virtual ~IAdProvider() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Show(Callbacks callbacks) = 0;
};

class IRewardedVideoProvider : public IAdProvider {};
class INonSkippableVideoProvider : public IAdProvider {};
class IInterstitialProvider : public IAdProvider {};

}  // namespace Quorvane::Services
