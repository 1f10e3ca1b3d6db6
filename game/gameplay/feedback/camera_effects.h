#pragma once

#include "platform/sprites/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "ui/core/element.h"
#include "ui/lists/recycler.h"

namespace Ravelmark::Gameplay {

/// The red flash over the whole screen.
class DamageCameraEffect final : public Quorvane::UI::Element, public Quorvane::UI::IReleasable {
public:
    static void Describe(Platform::Fields<DamageCameraEffect>& fields) {
        fields.Required("_sprite", &DamageCameraEffect::_sprite);
    }

    /// Starts over if it is showing already.
    void Show();
    void OnReleased() override {}

private:
    Platform::Ref<Platform::SpriteRenderer> _sprite;

    Platform::Tween _sequence;
};

/// Shows effects in front of the camera on its object.
class CameraEffects final : public Platform::Component {
public:
    void ShowDamage();

private:
    Platform::Ref<DamageCameraEffect> _damageCameraEffect;
};

}  // namespace Ravelmark::Gameplay
