#pragma once

#include <memory>

#include "foundation/services/ads/ad_providers.h"
#include "platform/async/task.h"
#include "platform/async/waits.h"

namespace Quorvane::Services {

enum class RewardedVideoState { Unknown = 0, NotAvailable = 1, Skipped = 2, Complete = 3 };
enum class NonSkippableVideoState { Unknown = 0, NotAvailable = 1, Skipped = 2, Complete = 3 };
enum class InterstitialState { Unknown = 0, NotAvailable = 1, Complete = 2 };

template <class State>
class IAdPlayer {
public:
    virtual ~IAdPlayer() = default;

    /// Shows an ad and waits until it is closed. Callers show one at a time.
    virtual Platform::Task<State> Show() = 0;
};

/// Turns a provider's callbacks into a result that can be awaited.
template <class State, class Provider>
class AdPlayer final : public IAdPlayer<State> {
public:
    explicit AdPlayer(std::shared_ptr<Provider> provider) : _provider(std::move(provider)) {}

    Platform::Task<State> Show() override {
        if (!_provider->IsAvailable()) co_return State::NotAvailable;

        const auto result = std::make_shared<State>(State::Unknown);
        const auto record = [&result](State state) { return [result, state] { *result = state; }; };
        IAdProvider::Callbacks callbacks{.completed = record(State::Complete), .failed = record(State::NotAvailable)};
        if constexpr (requires { State::Skipped; }) callbacks.skipped = record(State::Skipped);
        _provider->Show(std::move(callbacks));

        while (*result == State::Unknown) co_await Platform::NextFrame();
        co_return *result;
    }

private:
    std::shared_ptr<Provider> _provider;
};

using IRewardedVideo = IAdPlayer<RewardedVideoState>;
using INonSkippableVideo = IAdPlayer<NonSkippableVideoState>;
using IInterstitial = IAdPlayer<InterstitialState>;

using RewardedVideo = AdPlayer<RewardedVideoState, IRewardedVideoProvider>;
using NonSkippableVideo = AdPlayer<NonSkippableVideoState, INonSkippableVideoProvider>;
using Interstitial = AdPlayer<InterstitialState, IInterstitialProvider>;

}  // namespace Quorvane::Services
