#pragma once

#include "platform/platform.h"
#include "platform/sprites/sprite_renderer.h"

namespace Quorvane::UI {

/// The first thing on screen. It loads the scenes that the menus need, and hands over to the loading page.
class SplashScreen final : public Platform::Component {
public:
    static void Describe(Platform::Fields<SplashScreen>& fields);

    /// Fades away over the loading page, and unloads its own scene.
    Platform::Task<> LoadingPageComplete();

private:
    void OnStart() override { StartRoutine(Run()); }

    Platform::Routine Run();

    Platform::Ref<Platform::SpriteRenderer> _logo;
    Platform::Ref<Platform::SpriteRenderer> _background;
};

}  // namespace Quorvane::UI
