#pragma once

#include <string>

#include "platform/async/task.h"
#include "platform/core/maths.h"

namespace Ravelmark::Gameplay::FlightFx {

/// Sends a few of that effect, coins or gems, across the screen in front of every view. Ends when all have arrived.
Platform::Task<> Flight(std::string fxName, Platform::Vector3 from, Platform::Vector3 to);

}  // namespace Ravelmark::Gameplay::FlightFx
