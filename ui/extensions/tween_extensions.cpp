/*
 * Builds tweens for cameras, anchors, texts, sprites and transforms. Where the tween library has a
 * fitting call, the function forwards to it; otherwise it passes a getter and a setter to
 * Tweens::To, mostly through Property. Targets are captured by reference, so they have to exist
 * for as long as a tween may still call those functions.
 */
#include "ui/extensions/tween_extensions.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "platform/render/camera.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"
#include "ui/core/camera_anchor.h"

using namespace Platform;
using Quorvane::UI::CameraAnchor;
using Quorvane::UI::Text;

namespace {

// Get and Set are member function pointers fixed at compile time, so the lambdas carry nothing but
// the target. Value is deduced from the end value, which therefore has to be of the type that is
// to be interpolated, such as the Vector2 built in DOOffsetMove.
template <auto Get, auto Set, class Target, class Value>
Tween Property(Target& target, Value end, float duration) {
    return Tweens::To(
        target, [&target] { return (target.*Get)(); }, [&target](const Value& value) { (target.*Set)(value); }, end,
        duration);
}

Tween RotateAbout(Transform& target, int axis, float degrees, float duration) {
    // The other two angles are read once, now, and become part of the goal: from (10, 20, 30),
    // turning axis 1 to 90 aims at (10, 90, 30). Tweens on different axes of one transform thus do
    // not combine, since each has a goal for all three angles.
    Vector3 angles = target.LocalEulerAngles();
    angles[axis] = degrees;
    return Tweens::LocalRotate(target, angles, duration);
}

}  // namespace

namespace UITweenExtensions {

Tween DOFieldOfView(Camera& camera, float fieldOfView, float duration) {
    return Property<&Camera::FieldOfView, &Camera::SetFieldOfView>(camera, fieldOfView, duration);
}

Tween DOOffsetMoveX(CameraAnchor& anchor, float x, float duration) {
    return Property<&CameraAnchor::OffsetX, &CameraAnchor::SetOffsetX>(anchor, x, duration);
}

Tween DOOffsetMoveY(CameraAnchor& anchor, float y, float duration) {
    return Property<&CameraAnchor::OffsetY, &CameraAnchor::SetOffsetY>(anchor, y, duration);
}

Tween DOOffsetMove(CameraAnchor& anchor, float x, float y, float duration) {
    return Property<&CameraAnchor::OffsetXY, &CameraAnchor::SetOffsetXY>(anchor, Vector2(x, y), duration);
}

Tween DOFade(Text& text, float alpha, float duration) {
    // The red, green and blue of the goal are those of this moment, so a colour set while the
    // tween runs is not its goal.
    return Tweens::Tint(text, text.Color().WithAlpha(alpha), duration);
}

Tween DOFade(SpriteRenderer& target, float endValue, float duration) {
    return Tweens::Fade(target, endValue, duration);
}

Tween DOColor(SpriteRenderer& target, const Color& endValue, float duration) {
    return Tweens::Tint(target, endValue, duration);
}

Tween DOLocalRotateX(Transform& target, float x, float duration) { return RotateAbout(target, 0, x, duration); }
Tween DOLocalRotateY(Transform& target, float y, float duration) { return RotateAbout(target, 1, y, duration); }
Tween DOLocalRotateZ(Transform& target, float z, float duration) { return RotateAbout(target, 2, z, duration); }

Tween DOLocalScaleXY(Transform& target, float endValue, float duration) {
    return DOLocalScaleXY(target, endValue, endValue, duration);
}

Tween DOLocalScaleXY(Transform& target, float x, float y, float duration) {
    // The tween works on x and y alone, so z is no part of its start or goal.
    const auto set = [&target](const Vector2& scale) {
        Quorvane::TransformExtensions::SetLocalScaleXY(target, scale.x, scale.y);
    };
    return Tweens::To(target, [&target] { return XY(target.LocalScale()); }, set, Vector2(x, y), duration);
}

}  // namespace UITweenExtensions

namespace ScaleTweenExtensions {

Tween DOSizeSprite(SpriteRenderer& sprite, const Vector2& value, float duration) {
    return Property<&SpriteRenderer::Size, &SpriteRenderer::SetSize>(sprite, value, duration);
}

Tween DOScaleXY(Transform& target, float endValue, float duration) {
    return UITweenExtensions::DOLocalScaleXY(target, endValue, duration);
}

Tween DOFade(Text& target, float endValue, float duration) { return Tweens::Fade(target, endValue, duration); }

}  // namespace ScaleTweenExtensions
