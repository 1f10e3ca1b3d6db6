/*
 * Runs the rewarded video for popups that make an offer, and lets the player decline instead.
 * PlayVideo silences the game, covers the screen while it waits, then reports the outcome to
 * analytics and to one of the two virtual methods. The running flag is shared with Decline, which
 * refuses to close the popup in the meantime.
 */
#include "game/screens/match/video_offer_popup.h"

#include "foundation/services/ads/ads_service.h"
#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/analytics_events.h"
#include "game/screens/bases/view_param_extensions.h"
#include "game/screens/startup/loading_blocker.h"
#include "game/screens/widgets/popup_message.h"
#include "platform/render/camera.h"
#include "ui/core/layer_manager.h"

using namespace Platform;
using namespace Quorvane::Services;
using namespace Quorvane::UI;
using Quorvane::SoundManager;

namespace {
constexpr float ToastZ = -25.0f;
constexpr float ToastFall = 7.0f;
constexpr float ToastTime = 2.0f;  // seconds
}  // namespace

void VideoOfferPopup::OnOpenStart(const ViewParam* param) {
    // Read on each opening; without the key it becomes empty, and Decline then only closes.
    _negativeAction = ViewParamExtensions::GetValueOrDefault<Action>(param, NegativeActionKey, {});
}

void VideoOfferPopup::Decline() {
    if (ViewState() != ViewState::Opened || _isVideoRunning) return;
    Close();
    if (_negativeAction) _negativeAction();
}

Task<> VideoOfferPopup::PlayVideo(std::string placement, Ref<Element> button) {
    // A second press while a video runs ends here, before it can pause sound or ask for another
    // video.
    if (std::exchange(_isVideoRunning, true)) co_return;
    const Ref<Platform::Camera> camera = Platform::Camera::Main();
    // There may be no main camera or no listener on it, hence the checks before both uses.
    const Ref<AudioListener> listener = camera ? camera->GetComponent<AudioListener>() : nullptr;
    if (listener) listener->SetEnabled(false);
    SoundManager::PauseAll();

    co_await LoadingBlocker::Show(*this, LayerManager::MessageBox(), Vector3(1.0f), Vector3(), true);
    const RewardedVideoState result = co_await AdsService::RewardedVideo().Show();
    co_await LoadingBlocker::Hide(*this);
    // Cleared before the outcome is handled, so that the methods called below can use Decline.
    _isVideoRunning = false;

    const auto dismiss = [&](const char* reason, const char* apology) {
        Apologise(apology, *button);
        AnalyticsEvents::AdsVideorewardDismiss(reason, placement);
        OnVideoDismissed();
    };
    switch (result) {
        case RewardedVideoState::Unknown:
        case RewardedVideoState::NotAvailable:
            dismiss("NotAvailable", "Sorry, video not available,<br>try again later!");
            break;
        case RewardedVideoState::Skipped:
            dismiss("Skipped", "You didn't watch entire video and will not be rewarded :(");
            break;
        case RewardedVideoState::Complete:
            AnalyticsEvents::AdsVideorewardSuccess(placement);
            OnVideoWatched();
            break;
        default: throw std::out_of_range("result");
    }

    SoundManager::ResumeAll();
    if (listener) listener->SetEnabled(true);
}

void VideoOfferPopup::Apologise(std::string message, const Element& button) {
    // From a button at height 3 the message falls to -4 within two seconds, at a depth of its own.
    const Vector3 start = WithZ(button.Position2D(), ToastZ);
    Recycler::Get<PopupMessage>()
        ->SetParent(&GetTransform())
        .SetColor(Colors::Red)
        .SetMessage(std::move(message))
        .SetStartPosition(start)
        .SetEndPosition(start - Axis::Up * ToastFall)
        .SetDuration(ToastTime)
        .SetLayer(LayerManager::MessageBox())
        .Show();
}
