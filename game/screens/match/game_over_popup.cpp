/*
 * Runs the countdown of the resurrection offer: letting it run out, the close button and the back
 * key all decline, while a watched video runs the caller's action and closes the popup.
 */
#include "game/screens/match/game_over_popup.h"

#include "game/screens/bases/view_param_extensions.h"

using namespace Platform;

void GameOverPopup::Describe(Fields<GameOverPopup>& fields) {
    fields.Inherit<VideoOfferPopup>();
    fields.Required("_timeText", &GameOverPopup::_timeText);
    fields.Required("_positiveButton", &GameOverPopup::_positiveButton);
}

void GameOverPopup::OnCreate() {
    VideoOfferPopup::OnCreate();
    _timer.Tick.Subscribe(this, &GameOverPopup::ShowTime);
    _timer.Elapsed.Subscribe(this, &GameOverPopup::BackPressed);
    CloseButton->Click.Subscribe(this, &GameOverPopup::BackPressed);
    _positiveButton->Click.Subscribe(this, [this] {
        // The countdown must not decline the offer during the video. Dismissing the video resumes
        // it.
        _timer.Pause = true;
        PlayVideo("Character resurrection", _positiveButton);
    });
}

void GameOverPopup::OnOpenStart(const Quorvane::UI::ViewParam* param) {
    VideoOfferPopup::OnOpenStart(param);
    _positiveAction = ViewParamExtensions::GetValueOrDefault<Action>(param, PositiveActionKey, {});
    // Shows the full 5 seconds during the opening, as the timer starts only once that completes.
    ShowTime(TimeInSeconds);
}

void GameOverPopup::OnVideoWatched() {
    if (_positiveAction) _positiveAction();
    Close();
}
