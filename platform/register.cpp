/*
 * Passes one registry to the registration function of one platform part after another, in a fixed
 * order from graphics to particles. The caller thus needs a single call, and a new part joins with
 * its header and a call here.
 */
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/behaviour/behaviour_tree.h"
#include "platform/engine/registry.h"
#include "platform/follow_camera/follow_camera.h"
#include "platform/input/input.h"
#include "platform/navigation/navigation.h"
#include "platform/particles/transient_renderer.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "platform/services/ads.h"

namespace Platform {

void RegisterPlatform(Registry& registry) {
    RegisterGraphics(registry);
    RegisterInput(registry);
    RegisterAudio(registry);
    RegisterAds(registry);
    RegisterPhysics(registry);
    RegisterNavigation(registry);
    RegisterBehaviour(registry);
    RegisterAnimation(registry);
    RegisterFollowCamera(registry);
    RegisterParticles(registry);
}

}  // namespace Platform
