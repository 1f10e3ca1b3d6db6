#include "game/screens/startup/splash_screen.h"

#include "foundation/services/ads/ads_service.h"
#include "game/screens/startup/scene_loading.h"
#include "ui/views/base_page.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

constexpr double ShortestStay = 2.0;  // real seconds since launch
constexpr float LogoFadeTime = 1.0f;
constexpr float BackgroundFadeTime = 0.3f;
// The loading page lies behind the splash, so this fade is how its logo arrives: evenly, not all in the first frames.
constexpr Ease BackgroundFadeEase = Ease::InOutSine;

}  // namespace

void SplashScreen::Describe(Fields<SplashScreen>& fields) {
    fields.Required("_logo", &SplashScreen::_logo);
    fields.Required("_background", &SplashScreen::_background);
}

Routine SplashScreen::Run() {
    Services::AdsService::Init(false);
    if (Time::Real() < ShortestStay) co_await RealSeconds(ShortestStay - Time::Real());

    co_await Scenes::Load("Main");
    Ravelmark::SceneLoading::LoadingMainMenu();
    co_await NextFrame();
    co_await PageManager::LoadLoadingPage();
    LoadingPageComplete();
}

Task<> SplashScreen::LoadingPageComplete() {
    co_await Tweens::Fade(*_logo, 0.0f, LogoFadeTime);
    PageManager::OpenLoadingPage();
    co_await Tweens::Fade(*_background, 0.0f, BackgroundFadeTime).SetEase(BackgroundFadeEase);
    Scenes::Unload("Splash");
}

}  // namespace Quorvane::UI
