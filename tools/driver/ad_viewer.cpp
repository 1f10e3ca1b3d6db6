/*
 * Sets how ads turn out and taps the close button once the ad on show has finished or is to be
 * skipped.
 */
#include "tools/driver/ad_viewer.h"

#include "platform/input/devices.h"
#include "platform/services/ads.h"

using namespace Platform;

namespace Drive::AdViewer {
namespace {

// The highest finger, apart from the low ones that play the match.
constexpr int Finger = Input::MaxFingers - 1;

Global<bool> skips;

}  // namespace

void SetOutcome(Outcome outcome) {
    *skips = outcome == Outcome::Skip;
    Ads::SetSupply(outcome == Outcome::Unavailable ? Ads::Supply::None
                   : outcome == Outcome::Fail      ? Ads::Supply::Broken
                                                   : Ads::Supply::Plenty);
}

void Update() {
    const std::optional<Ads::View> view = Ads::CurrentView();
    // Waits for earlier touches to be delivered before adding a tap.
    if (!view || !(view->hasFinished || *skips) || Devices::HasPendingReports()) return;
    Devices::TouchDown(Finger, view->closeButton);
    Devices::TouchUp(Finger, view->closeButton);
}

}  // namespace Drive::AdViewer
