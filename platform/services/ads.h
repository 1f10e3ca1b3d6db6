#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/object.h"

namespace Platform {

class Registry;

/// Hears what becomes of the ads of one kind. Every call comes on the main thread, at the start of a frame.
class AdListener : public Object {
public:
    virtual void OnLoaded([[maybe_unused]] bool isPrecache) {}
    virtual void OnFailedToLoad() {}
    virtual void OnShowFailed() {}
    virtual void OnShown() {}
    virtual void OnFinished([[maybe_unused]] double rewardAmount, [[maybe_unused]] std::string_view rewardName) {}
    virtual void OnClosed([[maybe_unused]] bool finished) {}
    virtual void OnExpired() {}
};

/// The ad service. Its one network is local: a full-screen placard with a countdown. Nothing leaves the machine.
namespace Ads {

/// Type codes, which combine by bitwise or.
inline constexpr int Interstitial = 3;
inline constexpr int Banner = 4;
inline constexpr int Video = 128;
inline constexpr int AllTypes = Interstitial | Banner | Video;

inline constexpr std::string_view LocalNetwork = "local";

enum class Verbosity { None, Debug, Verbose };
enum class Channel { RewardedVideo, Interstitial, NonSkippableVideo };  // both video channels hear of every video

struct DisabledNetwork {
    std::string name;
    int types = AllTypes;

    bool operator==(const DisabledNetwork&) const = default;
};

struct Configuration {
    std::string appKey;
    int types = 0;
    bool hasConsent = false;
    bool testMode = false;  // marks the placard as a test
    Verbosity verbosity = Verbosity::None;
    bool checksLocationPermission = true;
    bool checksStoragePermission = true;
    std::vector<DisabledNetwork> disabledNetworks;
};

/// Loads one ad of each configured type.
void Initialize(Configuration configuration);

/// Nothing before `Initialize`.
const std::optional<Configuration>& GetConfiguration();

/// Ads of these types are loaded again by themselves whenever none is ready.
void EnableAutoCache(int types);
void SetListener(Channel channel, Ref<AdListener> listener);

bool IsLoaded(int type);
bool CanShow(int type);
void Cache(int type);

/// Ends in the listener's `OnClosed` or `OnShowFailed`.
void Show(int type);

/// The state of the outside world, for the driver and tests to set.
enum class Supply { Plenty, None, Broken };  // a broken ad loads, and fails to show
void SetSupply(Supply supply);

/// What somebody in front of the screen sees of a running ad.
struct View {
    bool hasFinished;
    Vector2 closeButton;  // in screen pixels from the bottom left
};
std::optional<View> CurrentView();

}  // namespace Ads

void RegisterAds(Registry& registry);

}  // namespace Platform
