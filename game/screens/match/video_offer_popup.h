#pragma once

#include "game/screens/bases/animated_popup.h"

/// A popup that offers something for a watched video.
class VideoOfferPopup : public AnimatedPopup {
public:
    /// The open parameter with what happens when the player closes the popup.
    static constexpr const char* NegativeActionKey = "NegativeAction";

protected:
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;

    /// Plays a video behind the busy overlay, with all other sound paused. `placement` names the offer to analytics,
    /// and an apology falls from `button` when there is no reward.
    Platform::Task<> PlayVideo(std::string placement, Platform::Ref<Quorvane::UI::Element> button);

    virtual void OnVideoWatched() = 0;
    virtual void OnVideoDismissed() {}

    /// Closes the popup and runs the negative action: only while it is fully open and no video runs, and so only once.
    void Decline();

private:
    void Apologise(std::string message, const Quorvane::UI::Element& button);

    Platform::Action _negativeAction;
    bool _isVideoRunning = false;
};
