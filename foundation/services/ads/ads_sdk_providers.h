#pragma once

#include <utility>

#include "foundation/services/ads/ad_providers.h"
#include "platform/services/ads.h"

namespace Quorvane::Services {

/// Provides one kind of ad from the platform's ad service, whose listener for that kind it is.
template <class Provider, Platform::Ads::Channel Channel>
class AdsSdkProvider : public Provider, public Platform::AdListener {
public:
    static constexpr bool IsVideo = Channel != Platform::Ads::Channel::Interstitial;
    static constexpr int TypeCode = IsVideo ? Platform::Ads::Video : Platform::Ads::Interstitial;

    AdsSdkProvider() { Platform::Ads::SetListener(Channel, this); }

    bool IsAvailable() const override { return Platform::Ads::IsLoaded(TypeCode) && Platform::Ads::CanShow(TypeCode); }

    void Show(IAdProvider::Callbacks callbacks) override {
        _callbacks = std::move(callbacks);
        Platform::Ads::Show(TypeCode);
    }

    void OnClosed(bool finished) override { End(finished || !IsVideo ? _callbacks.completed : _callbacks.skipped); }
    void OnShowFailed() override { End(_callbacks.failed); }
    void OnExpired() override { End(_callbacks.failed); }

private:
    void End(Platform::Action callback) {
        _callbacks = {};
        if (callback) callback();
        Platform::Ads::Cache(TypeCode);
    }

    IAdProvider::Callbacks _callbacks;
};

using AdsSdkRewardedVideo = AdsSdkProvider<IRewardedVideoProvider, Platform::Ads::Channel::RewardedVideo>;
using AdsSdkNonSkippableVideo = AdsSdkProvider<INonSkippableVideoProvider, Platform::Ads::Channel::NonSkippableVideo>;

}  // namespace Quorvane::Services

using AdsSdkInterstitial =
    Quorvane::Services::AdsSdkProvider<Quorvane::Services::IInterstitialProvider, Platform::Ads::Channel::Interstitial>;
