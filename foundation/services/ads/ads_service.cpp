#include "foundation/services/ads/ads_service.h"

#include "foundation/services/ads/ads_sdk_providers.h"
#include "platform/core/global.h"

namespace Quorvane::Services {

namespace Ads = Platform::Ads;

namespace {

Platform::Global<std::shared_ptr<IRewardedVideo>> rewardedVideo;
Platform::Global<std::shared_ptr<IInterstitial>> interstitial;
Platform::Global<std::shared_ptr<INonSkippableVideo>> nonSkippableVideo;

template <class Player>
Player& Required(const std::shared_ptr<Player>& player) {
    if (!player) throw std::logic_error("The ads service has no player for this kind of ad");
    return *player;
}

Ads::Verbosity VerbosityOf(LogLevel level) {
    switch (level) {
        case LogLevel::None: return Ads::Verbosity::None;
        case LogLevel::Debug: return Ads::Verbosity::Debug;
        case LogLevel::Verbose: return Ads::Verbosity::Verbose;
    }
    throw std::out_of_range("Unknown ads log level " + Platform::EnumName(level));
}

}  // namespace

void AdsService::Bootstrap() {
    SetRewardedVideo(std::make_shared<Services::RewardedVideo>(std::make_shared<AdsSdkRewardedVideo>()));
    SetInterstitial(std::make_shared<Services::Interstitial>(std::make_shared<AdsSdkInterstitial>()));
    SetNonSkippableVideo(std::make_shared<Services::NonSkippableVideo>(std::make_shared<AdsSdkNonSkippableVideo>()));
}

void AdsService::Init(bool hasConsent) {
    const AdsConfig& config = AdsConfig::Instance();
    Ads::Configuration setup{.appKey = AdsConfig::AppKey(),
                             .types = GetAdTypes(config.AdTypes),
                             .hasConsent = hasConsent,
                             .testMode = config.TestMode,
                             .verbosity = VerbosityOf(config.LogLevel),
                             .checksLocationPermission = !config.DisableLocationPermissionCheck,
                             .checksStoragePermission = !config.DisableWriteExternalStoragePermissionCheck};
    for (const DisabledNetwork& network : config.DisabledNetworks) {
        if (network.Android) setup.disabledNetworks.push_back({network.Name});
    }
    for (const DisabledNetworkTypes& network : config.DisabledNetworkTypes) {
        if (network.Android) setup.disabledNetworks.push_back({network.Name, GetAdTypes(network.Types)});
    }
    Ads::Initialize(std::move(setup));
    Ads::EnableAutoCache(GetAdTypes(config.AutoCachedAdTypes));
}

int AdsService::GetAdTypes(AdTypes types) {
    using AdTypesExtensions::Contains;
    int codes = 0;
    if (Contains(types, AdTypes::Interstitial)) codes |= Ads::Interstitial;
    if (Contains(types, AdTypes::Banner)) codes |= Ads::Banner;
    if (Contains(types, AdTypes::RewardedVideo | AdTypes::NonSkippableVideo)) codes |= Ads::Video;
    return codes;
}

IRewardedVideo& AdsService::RewardedVideo() { return Required(*rewardedVideo); }
IInterstitial& AdsService::Interstitial() { return Required(*interstitial); }
INonSkippableVideo& AdsService::NonSkippableVideo() { return Required(*nonSkippableVideo); }

void AdsService::SetRewardedVideo(std::shared_ptr<IRewardedVideo> player) { *rewardedVideo = std::move(player); }
void AdsService::SetInterstitial(std::shared_ptr<IInterstitial> player) { *interstitial = std::move(player); }
void AdsService::SetNonSkippableVideo(std::shared_ptr<INonSkippableVideo> player) {
    *nonSkippableVideo = std::move(player);
}

}  // namespace Quorvane::Services
