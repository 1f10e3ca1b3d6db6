/*
 * Flashes a set of renderers by driving one shader property up, holding it and letting it fall.
 * Both tweens go through Show, which writes the same strength to every renderer.
 */
#include "game/gameplay/feedback/hit_flash.h"

#include "platform/tween/tweens.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr ShaderProperty EffectAlpha{"_EffectAlpha"};
constexpr float RiseTime = 0.01f;
constexpr float HoldTime = 0.2f;
constexpr float FallTime = 0.2f;

}  // namespace

// The tween callbacks hold this object's address, so it must stay alive and in place while the
// flash runs.
void HitFlash::Play(const Object& owner, std::span<const Ref<Renderer>> renderers) {
    // Copied because the tweens need the list after the caller's span may have gone.
    _renderers.assign(renderers.begin(), renderers.end());
    _tween.Kill();
    _tween =
        Sequence(owner)
            .Append(
                Tweens::Progress(owner, RiseTime, [this](float risen, bool) { Show(risen); }).SetEase(Ease::InFlash))
            .AppendInterval(HoldTime)
            .Append(Tweens::Progress(owner, FallTime, [this](float fallen, bool) {
                        // Progress runs from 0 to 1, so the strength falls from 1 to 0.
                        Show(1.0f - fallen);
                    }).SetEase(Ease::OutFlash));
}

void HitFlash::Show(float strength) {
    _block.SetFloat(EffectAlpha, strength);
    for (const Ref<Renderer>& renderer : _renderers) renderer->SetPropertyBlock(_block);
}

}  // namespace Ravelmark::Gameplay
