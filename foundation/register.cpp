#include "foundation/register.h"

#include "foundation/engine_extensions/screen_utility.h"

namespace Quorvane {

void RegisterFoundation(Platform::Registry& registry) {
    registry.OnStartup(Platform::StartupPhase::AfterSceneLoad, &ScreenUtility::Init);
}

}  // namespace Quorvane
