/*
 * Runs the local ads as a small state machine that moves once a frame, in the input stage. The
 * public functions only record requests and settings in the shared service; Update then follows
 * the running placard, starts queued shows and loads what is wanted. Listeners are called from
 * within Update, so they do not hear anything during the call that made the request. At most one
 * placard exists at a time.
 */
#include "platform/services/ads.h"

#include <array>

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/engine/registry.h"
#include "platform/services/ad_placard.h"

namespace Platform {
namespace {

using namespace Ads;

constexpr std::array ShownTypes{Interstitial, Video};  // the local network has no banners

struct AdService {
    bool Serves(int type) const;
    void Update();
    void LoadRequested();
    void StartRequested();
    void FollowPlacard();
    void Notify(int type, std::string_view what, const std::function<void(AdListener&)>& call) const;

    std::optional<Configuration> configuration;
    std::array<Ref<AdListener>, 3> listeners;  // by channel
    Supply supply = Supply::Plenty;

    // Sets of type codes.
    int autoCached = 0;
    // A code may have several bits, as Interstitial does (3), so membership is tested as a nonzero
    // overlap.
    int toLoad = 0;
    int loaded = 0;

    std::vector<int> toShow;
    std::optional<AdPlacard> placard;
    int shownType = 0;
    bool hasReportedFinish = false;
};

Global<AdService> service;

// Before Initialize there is no configuration and no type is served. Afterwards a type must be
// configured and not be disabled for the local network.
bool AdService::Serves(int type) const {
    if (!configuration || (configuration->types & type) == 0) return false;
    return std::ranges::none_of(configuration->disabledNetworks, [&](const DisabledNetwork& network) {
        return network.name == LocalNetwork && (network.types & type) != 0;
    });
}

void AdService::Update() {
    // The order matters. A placard that closes makes room for a show in the same frame, and an ad
    // spent by a show can be loaded again at once if its type is cached automatically. An ad
    // loaded here can be shown in the next Update at the earliest.
    if (placard) FollowPlacard();
    StartRequested();
    LoadRequested();
}

void AdService::LoadRequested() {
    // Takes the one-off requests and drops types that are already loaded, which get no second
    // OnLoaded. With 128 requested, 3 cached automatically and 128 loaded, only 3 remains.
    const int wanted = (std::exchange(toLoad, 0) | autoCached) & ~loaded;
    for (const int type : ShownTypes) {
        if ((wanted & type) == 0) continue;
        if (Serves(type)) {
            loaded |= type;
            Notify(type, "loaded", [](AdListener& listener) { listener.OnLoaded(false); });
        } else if ((autoCached & type) == 0) {
            Notify(type, "failed to load", &AdListener::OnFailedToLoad);
        }
    }
}

void AdService::StartRequested() {
    // The queue is emptied before the loop, so a Show called by a listener waits for the next
    // Update instead of changing the list being walked.
    for (const int type : std::exchange(toShow, {})) {
        const bool starts = IsLoaded(type) && !placard && supply == Supply::Plenty;
        // The ad is spent even if it fails to show. Of two shows queued together, the first can
        // start and the second then fails because a placard exists.
        loaded &= ~type;
        if (!starts) {
            Notify(type, "failed to show", &AdListener::OnShowFailed);
            continue;
        }
        // A show starts only for a loaded type, and types are loaded only with a configuration, so
        // reading it here is valid.
        placard.emplace(AdPlacard::Style{.offersReward = type == Video, .isTest = configuration->testMode});
        shownType = type;
        hasReportedFinish = false;
        Notify(type, "shown", &AdListener::OnShown);
    }
}

void AdService::FollowPlacard() {
    // Time stops once the placard is closed, so the closing frame cannot push an unfinished ad
    // over its duration. Unscaled time keeps the countdown independent of the game's time scale.
    if (!placard->IsClosed()) placard->Advance(Time::UnscaledDelta());
    const bool finished = placard->HasFinished();
    // The exchange comes last in the condition, so the flag is set only when the finish is really
    // reported, once for each video.
    if (finished && shownType == Video && !std::exchange(hasReportedFinish, true)) {
        Notify(shownType, "finished", [](AdListener& listener) { listener.OnFinished(1.0, "reward"); });
    }
    if (placard->IsClosed()) {
        // Removed before the listeners hear of it, so in OnClosed they no longer find a running
        // ad; the result was saved beforehand.
        placard.reset();
        Notify(shownType, "closed", [finished](AdListener& listener) { listener.OnClosed(finished); });
    }
}

void AdService::Notify(int type, std::string_view what, const std::function<void(AdListener&)>& call) const {
    if (configuration && configuration->verbosity != Verbosity::None) Log::Info("[Ads] Type {} {}", type, what);
    for (const Channel channel : {Channel::RewardedVideo, Channel::Interstitial, Channel::NonSkippableVideo}) {
        AdListener* listener = listeners[static_cast<int>(channel)].Get();
        // Compares two yes-or-no answers: an interstitial reaches only its own channel, and a
        // video reaches both of the others.
        if (listener && (channel == Channel::Interstitial) == (type == Interstitial)) {
            Log::Guarded([&] { call(*listener); });
        }
    }
}

}  // namespace

namespace Ads {

void Initialize(Configuration configuration) {
    if (configuration.verbosity == Verbosity::Verbose) {
        Log::Info("[Ads] Initialised for types {}, consent {}", configuration.types, configuration.hasConsent);
    }
    // Read before the configuration is moved away. Loading itself waits for the next Update, which
    // leaves time to set listeners after this call.
    service->toLoad |= configuration.types;
    service->configuration = std::move(configuration);
}

const std::optional<Configuration>& GetConfiguration() { return service->configuration; }

void EnableAutoCache(int types) { service->autoCached |= types; }

void SetListener(Channel channel, Ref<AdListener> listener) {
    service->listeners[static_cast<int>(channel)] = listener;
}

// With no supply, a loaded ad stays recorded but counts as not loaded until the supply changes.
bool IsLoaded(int type) { return (service->loaded & type) != 0 && service->supply != Supply::None; }

// A queued show also rules out another one, since it may take the placard first.
bool CanShow(int type) { return IsLoaded(type) && !service->placard && service->toShow.empty(); }

void Cache(int type) { service->toLoad |= type; }

void Show(int type) { service->toShow.push_back(type); }

void SetSupply(Supply supply) { service->supply = supply; }

std::optional<View> CurrentView() {
    const std::optional<AdPlacard>& placard = service->placard;
    // A placard that was closed but not yet removed by Update already counts as gone.
    if (!placard || placard->IsClosed()) return std::nullopt;
    return View{placard->HasFinished(), AdPlacard::CloseButtonPosition()};
}

}  // namespace Ads

void RegisterAds(Registry& registry) {
    registry.OnStage(Stage::Input, [] { service->Update(); });
}

}  // namespace Platform
