#pragma once

#include "platform/engine/registry.h"

namespace Ravelmark {

/// Registers every layer of the game, lowest first.
void RegisterGame(Platform::Registry& registry);

}  // namespace Ravelmark
