/*
 * Sets height and turn from the clock in each update, so no error builds up between frames.
 */
#include "game/gameplay/feedback/hover.h"

#include "platform/core/time.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

void Hover::OnUpdate() {
    // The remainder is taken before narrowing to float, which keeps the motion smooth at large
    // times. With a period of 1.6, second 2.0 gives phase 0.25, the top of the bob.
    const auto phase = static_cast<float>(std::fmod(Time::Now() / _period, 1.0));
    GetTransform().SetLocalPosition(Axis::Up * (_height * std::sin(2.0f * Pi * phase)));
    GetTransform().SetLocalRotation(AngleAxis(static_cast<float>(std::fmod(Time::Now() * _spin, 360.0)), Axis::Up));
}

}  // namespace Ravelmark::Gameplay
