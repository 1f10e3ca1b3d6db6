#pragma once

#include "foundation/services/ads/ad_players.h"
#include "foundation/services/ads/ads_config.h"

namespace Quorvane::Services {

/// The game's way to ads: `co_await AdsService::RewardedVideo().Show()`.
class AdsService {
public:
    /// Start-up hook, before the first scene loads: puts the three players in place.
    static void Bootstrap();

    /// Configures and starts the platform's ad service from the settings.
    static void Init(bool hasConsent);

    /// The platform's type codes for these kinds.
    static int GetAdTypes(AdTypes types);

    /// Each throws `std::logic_error` while it has no player.
    static IRewardedVideo& RewardedVideo();
    static IInterstitial& Interstitial();
    static INonSkippableVideo& NonSkippableVideo();

    static void SetRewardedVideo(std::shared_ptr<IRewardedVideo> player);
    static void SetInterstitial(std::shared_ptr<IInterstitial> player);
    static void SetNonSkippableVideo(std::shared_ptr<INonSkippableVideo> player);
};

}  // namespace Quorvane::Services
