#pragma once

#include "platform/engine/registry.h"

namespace Quorvane {

/// Registers this layer's component types and start-up hooks.
void RegisterUI(Platform::Registry& registry);

}  // namespace Quorvane
