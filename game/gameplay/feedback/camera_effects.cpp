/*
 * Flashes a sprite in front of the camera when damage is shown. The effect is fetched on the first
 * call, placed under the camera's object and kept for later calls, which only restart its
 * sequence.
 */
#include "game/gameplay/feedback/camera_effects.h"

#include "platform/tween/tweens.h"
#include "ui/extensions/sprite_extensions.h"
#include "ui/lists/recycler.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {

constexpr Vector3 InFrontOfCamera{0.0f, 0.0f, 50.0f};
constexpr float FlashAlpha = 0.5f;
constexpr float HoldTime = 0.2f;
constexpr float FadeTime = 0.4f;

}  // namespace

void DamageCameraEffect::Show() {
    // A sequence still running would go on changing the alpha alongside the new one.
    _sequence.Kill();
    SpriteExtensions::SetAlpha(*_sprite, 0.0f);
    _sequence = Sequence(*this)
                    .Append(Tweens::Fade(*_sprite, FlashAlpha, 0.0f))
                    .AppendInterval(HoldTime)
                    .Append(Tweens::Fade(*_sprite, 0.0f, FadeTime).SetEase(Ease::InCirc));
}

void CameraEffects::ShowDamage() {
    if (!_damageCameraEffect) {
        _damageCameraEffect = Quorvane::UI::Recycler::Get<DamageCameraEffect>();
        _damageCameraEffect->GetTransform().SetParent(&GetTransform());
        _damageCameraEffect->GetTransform().SetLocalPosition(InFrontOfCamera);
    }
    _damageCameraEffect->Show();
}

}  // namespace Ravelmark::Gameplay
