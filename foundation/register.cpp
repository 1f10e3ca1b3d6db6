#include "foundation/register.h"

#include "foundation/engine_extensions/screen_utility.h"
#include "foundation/fx/fx_manager.h"
#include "foundation/main_thread/main_thread_helper.h"
#include "foundation/services/ads/ads_service.h"
#include "foundation/services/analytics/analytics_sdk_provider.h"
#include "foundation/sound/sound_resources.h"

namespace Quorvane {

void RegisterFoundation(Platform::Registry& registry) {
    using enum Platform::StartupPhase;

    registry.AddComponents<MainThreadHelper, PoolableFx>();

    registry.OnStartup(BeforeSceneLoad, &MainThreadHelper::BeforeSceneLoad);
    registry.OnStartup(BeforeSceneLoad, &Services::AdsService::Bootstrap);

    registry.OnStartup(AfterSceneLoad, &FxManager::Init);
    registry.OnStartup(AfterSceneLoad, &SoundResources::AutoInit);
    registry.OnStartup(AfterSceneLoad, &ScreenUtility::Init);
    registry.OnStartup(AfterSceneLoad, &Services::AnalyticsSdkProvider::Bootstrap);
}

}  // namespace Quorvane
