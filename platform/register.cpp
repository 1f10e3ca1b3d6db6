#include "platform/audio/audio.h"
#include "platform/engine/registry.h"
#include "platform/input/input.h"
#include "platform/render/graphics.h"

namespace Platform {

void RegisterPlatform(Registry& registry) {
    RegisterGraphics(registry);
    RegisterInput(registry);
    RegisterAudio(registry);
}

}  // namespace Platform
