#include "platform/engine/registry.h"

namespace Platform {

void RegisterPlatform([[maybe_unused]] Registry& registry) {}

}  // namespace Platform
