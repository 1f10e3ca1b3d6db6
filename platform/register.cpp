#include "platform/audio/audio.h"
#include "platform/engine/registry.h"
#include "platform/input/input.h"

namespace Platform {

void RegisterPlatform(Registry& registry) {
    RegisterInput(registry);
    RegisterAudio(registry);
}

}  // namespace Platform
