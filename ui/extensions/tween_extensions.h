#pragma once

#include "platform/tween/tweens.h"

namespace Platform {
class Camera;
class SpriteRenderer;
}  // namespace Platform

namespace Quorvane::UI {
class CameraAnchor;
class Text;
}  // namespace Quorvane::UI

/// Tweens of the framework's properties. Each has the thing that it changes as its target.
namespace UITweenExtensions {

Platform::Tween DOFieldOfView(Platform::Camera& camera, float fieldOfView, float duration);

Platform::Tween DOOffsetMoveX(Quorvane::UI::CameraAnchor& anchor, float x, float duration);
Platform::Tween DOOffsetMoveY(Quorvane::UI::CameraAnchor& anchor, float y, float duration);
Platform::Tween DOOffsetMove(Quorvane::UI::CameraAnchor& anchor, float x, float y, float duration);

Platform::Tween DOFade(Quorvane::UI::Text& text, float alpha, float duration);
Platform::Tween DOFade(Platform::SpriteRenderer& target, float endValue, float duration);
Platform::Tween DOColor(Platform::SpriteRenderer& target, const Platform::Color& endValue, float duration);

Platform::Tween DOLocalRotateX(Platform::Transform& target, float x, float duration);
Platform::Tween DOLocalRotateY(Platform::Transform& target, float y, float duration);
Platform::Tween DOLocalRotateZ(Platform::Transform& target, float z, float duration);

Platform::Tween DOLocalScaleXY(Platform::Transform& target, float endValue, float duration);
Platform::Tween DOLocalScaleXY(Platform::Transform& target, float x, float y, float duration);

}  // namespace UITweenExtensions

namespace ScaleTweenExtensions {

Platform::Tween DOSizeSprite(Platform::SpriteRenderer& sprite, const Platform::Vector2& value, float duration);
Platform::Tween DOScaleXY(Platform::Transform& target, float endValue, float duration);

/// Changes the alpha alone, whereas `UITweenExtensions::DOFade` also holds the colour that the text had when asked.
Platform::Tween DOFade(Quorvane::UI::Text& target, float endValue, float duration);

using UITweenExtensions::DOOffsetMoveY;

}  // namespace ScaleTweenExtensions
