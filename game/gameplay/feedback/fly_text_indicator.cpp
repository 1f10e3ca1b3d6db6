/*
 * Shows one damage number and plays its whole life as a single sequence, which hands the object
 * back to the pool at the end. Since the object is reused, Show sets position, rotation, scale,
 * text and colour anew each time.
 */
#include "game/gameplay/feedback/fly_text_indicator.h"

#include "game/gameplay/level/pools.h"
#include "platform/core/number_text.h"
#include "platform/tween/tweens.h"

namespace Ravelmark::Gameplay::UI {

using namespace Platform;

namespace {

constexpr Color Cream{0.96f, 0.96f, 0.86f};
constexpr float PlainScale = 0.9f;
constexpr Vector3 Peak{0.0f, 0.6f, 0.0f};
constexpr Vector3 Landing{0.0f, -0.1f, 0.0f};

}  // namespace

void FlyTextIndicator::Show(const Vector3& position, const Quaternion& rotation, const Damage& damage) {
    if (!_text) _text = GetComponent<Quorvane::UI::Text>();
    Transform& placement = GetTransform();
    // Critical hits are larger as well as red.
    const float scale = damage.IsCritical ? 1.0f : PlainScale;
    placement.SetPosition(position);
    placement.SetRotation(rotation);
    placement.SetLocalScale({scale, scale, 1.0f});
    _text->SetValue(FixedText(damage.Value, 0));
    // The last run faded the text out, so the colour has to be set again before it can be seen.
    _text->SetColor(damage.IsCritical ? Colors::Red : Cream);

    // The rise takes 0.25 seconds, the length of its longer tween; the drop takes 0.3, so the
    // release comes after about 0.55. Peak and Landing are both measured from the starting
    // position, so the number ends 0.1 below it.
    Sequence(*this)
        .Append(Tweens::Scale(placement, {0.5f, 0.5f, 1.0f}, 0.25f))
        .Join(Tweens::Move(placement, position + Peak, 0.15f))
        .Append(Tweens::Scale(placement, {0.4f, 0.4f, 1.0f}, 0.2f))
        .Join(Tweens::Path(placement, {position + Landing}, 0.3f).SetEase(Ease::InCubic))
        .Join(Tweens::Fade(*_text, 0.0f, 0.15f).SetDelay(0.1f))
        .OnComplete([this] { Quorvane::ObjectPool::UIElements::Release(*this); });
}

}  // namespace Ravelmark::Gameplay::UI
