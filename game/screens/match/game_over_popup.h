#pragma once

#include "game/screens/match/timer.h"
#include "game/screens/match/video_offer_popup.h"
#include "game/screens/widgets/button.h"

/// Offers the fallen player a resurrection for a video, until its countdown ends.
class GameOverPopup final : public VideoOfferPopup {
public:
    static constexpr int TimeInSeconds = 5;

    /// The open parameter with what a watched video earns.
    static constexpr const char* PositiveActionKey = "PositiveAction";

    static void Describe(Platform::Fields<GameOverPopup>& fields);

    void BackPressed() override { Decline(); }

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;
    void OnOpenComplete() override { _timer.Start(TimeInSeconds, 1.0f); }
    void OnCloseStart() override { _timer.Stop(); }

    void OnVideoWatched() override;
    void OnVideoDismissed() override { _timer.Pause = false; }

    void ShowTime(float seconds) { _timeText->SetValue(std::to_string(static_cast<int>(seconds))); }

    Platform::Ref<Quorvane::UI::Text> _timeText;
    Platform::Ref<Button> _positiveButton;

    Ravelmark::Timer _timer{*this};
    Platform::Action _positiveAction;
};
