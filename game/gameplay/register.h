#pragma once

#include "platform/engine/registry.h"

namespace Ravelmark {

/// Registers this layer's component types and start-up hooks.
void RegisterGameplay(Platform::Registry& registry);

}  // namespace Ravelmark
