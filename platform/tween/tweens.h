#pragma once

#include <functional>
#include <vector>

#include "platform/core/color.h"
#include "platform/scene/transform.h"
#include "platform/tween/tween.h"

/// Makes tweens. Each reads its start value when it begins to play, after its delay. Durations are scaled seconds.
namespace Platform::Tweens {

/// Calls `apply(progress, first)` with the eased progress at each step; `first` is true in the first call alone.
Tween Progress(const Object& target, float duration, std::function<void(float, bool)> apply);

/// Any property that can be interpolated, through its getter and setter.
template <class T, class Get, class Set>
Tween To(const Object& target, Get get, Set set, T end, float duration) {
    return Progress(target, duration, [=, start = T{}](float progress, bool first) mutable {
        if (first) start = get();
        set(progress == 1.0f ? end : LerpUnclamped(start, end, progress));
    });
}

Tween Move(Transform& target, const Vector3& position, float duration);
Tween MoveY(Transform& target, float y, float duration);
Tween LocalMoveX(Transform& target, float x, float duration);
Tween LocalMoveY(Transform& target, float y, float duration);
Tween Scale(Transform& target, const Vector3& scale, float duration);

/// Each Euler angle turns the shortest way.
Tween Rotate(Transform& target, const Vector3& degrees, float duration);
Tween LocalRotate(Transform& target, const Vector3& degrees, float duration);

/// Swings the scale out by `punch` and back. `vibrato` is swings a second (two swings at least), and `elasticity`,
/// from 0 to 1, how far they overshoot to the other side.
Tween PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1.0f);

/// Moves at an even pace along a Catmull-Rom curve from where the target stands through the world points.
/// `resolution` is the number of pieces in which each stretch of the curve is measured.
Tween Path(Transform& target, std::vector<Vector3> points, float duration, int resolution = 10);

/// The colour of anything with `Color()` and `SetColor()`.
template <class T>
Tween Tint(T& target, const Color& color, float duration) {
    return To(
        target, [&target] { return target.Color(); }, [&target](const Color& value) { target.SetColor(value); }, color,
        duration);
}

/// The same for its alpha alone.
template <class T>
Tween Fade(T& target, float alpha, float duration) {
    return To(
        target, [&target] { return target.Color().a; },
        [&target](float value) { target.SetColor(target.Color().WithAlpha(value)); }, alpha, duration);
}

/// Kills the tweens and sequences with that target. Steps inside other sequences go on.
void Kill(const Object& target);

/// Kills every tween and forgets the capacity.
void Clear();

/// Makes room ahead for that many tweens and sequences; more can still play.
void SetCapacity(int tweens, int sequences);

int ActiveCount();

}  // namespace Platform::Tweens
