#pragma once

#include "platform/render/renderer.h"
#include "platform/tween/tween.h"

namespace Ravelmark::Gameplay {

/// The white flash of something that was hit. A member of the component that it flashes for.
class HitFlash {
public:
    /// Starts over if it is flashing already.
    void Play(const Platform::Object& owner, std::span<const Platform::Ref<Platform::Renderer>> renderers);

private:
    void Show(float strength);

    std::vector<Platform::Ref<Platform::Renderer>> _renderers;
    Platform::PropertyBlock _block;
    Platform::Tween _tween;
};

}  // namespace Ravelmark::Gameplay
