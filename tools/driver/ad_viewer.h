#pragma once

/// The person in front of the screen when an ad plays: closes it by touch, at its end or early.
namespace Drive::AdViewer {

enum class Outcome { Watch, Skip, Unavailable, Fail };

/// How videos go from now on; at first they are watched.
void SetOutcome(Outcome outcome);

/// Once a frame.
void Update();

}  // namespace Drive::AdViewer
