/*
 * Builds the ready-made tweens on Progress, which wraps a function of the eased progress in a
 * Change and adds it to the player. Whole and OneAxis go there through To, while Turn, PunchScale
 * and Path fill a state of their own in the first call. The target is not read before that call,
 * so a tween starts from wherever earlier ones left it. The functions hold the target by reference
 * and rely on Seek to stop when the playable's target has expired, so that target has to stay the
 * same object.
 */
#include "platform/tween/tweens.h"

#include "platform/tween/playable_private.h"

namespace Platform::Tweens {
namespace {

class Change final : public Detail::Playable {
public:
    explicit Change(std::function<void(float, bool)> apply) : _apply(std::move(apply)) {}

    // Frees what the function has captured. Calling an empty function throws, so Kill has to come
    // first, as it does in the player.
    void Release() override {
        Playable::Release();
        _apply = nullptr;
    }

private:
    // The flag is cleared once and not per loop, so every loop runs from the same start value.
    void Show(float progress) override { _apply(progress, std::exchange(_first, false)); }

    std::function<void(float, bool)> _apply;
    bool _first = true;
};

template <auto Get, auto Set>
Tween Whole(Transform& target, const Vector3& end, float duration) {
    return To(
        target, [&target] { return (target.*Get)(); }, [&target](const Vector3& value) { (target.*Set)(value); }, end,
        duration);
}

template <auto Get, auto Set>
Tween OneAxis(Transform& target, int axis, float end, float duration) {
    // Reads the whole vector anew at each step, so that tweens on different axes of one transform
    // can run side by side.
    const auto set = [&target, axis](float value) {
        Vector3 vector = (target.*Get)();
        vector[axis] = value;
        (target.*Set)(vector);
    };
    return To(target, [&target, axis] { return (target.*Get)()[axis]; }, set, end, duration);
}

template <auto Get, auto Set>
Tween Turn(Transform& target, const Vector3& end, float duration) {
    return Progress(target, duration, [&target, end, start = Vector3{}](float progress, bool first) mutable {
        if (first) start = (target.*Get)();
        // From 350 to 10 degrees the turn is +20, so the setter ends at 370 instead of going back
        // by 340.
        const Vector3 turn{DeltaDegrees(start.x, end.x), DeltaDegrees(start.y, end.y), DeltaDegrees(start.z, end.z)};
        (target.*Set)(start + turn * progress);
    });
}

/// The share of a punch at `progress`: each swing is weaker and slower than the one before, and the last ends at 0.
float PunchStrength(float progress, int swings, float elasticity) {
    const auto peak = [&](int swing) {
        // Swing -1 is the rest before the start, and the last swing leads back to rest. Four
        // swings with elasticity 1 peak at 1, -0.75, 0.5 and 0.
        if (swing < 0 || swing >= swings - 1) return 0.0f;
        const float strength = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
        return swing % 2 == 0 ? strength : -strength * elasticity;
    };
    // Swing n, counted from 0, lasts n + 1 units, so four swings take 10. Progress 0.2 is then
    // time 2, halfway through the second swing.
    float time = progress * static_cast<float>(swings * (swings + 1) / 2);
    for (int swing = 0; swing < swings; ++swing) {
        const auto length = static_cast<float>(swing + 1);
        if (time < length) return Lerp(peak(swing - 1), peak(swing), Evaluate(Ease::OutQuad, time / length));
        time -= length;
    }
    return 0.0f;
}

/// A Catmull-Rom curve, measured so that it can be walked at an even pace.
class Curve {
public:
    Curve(std::vector<Vector3> points, int resolution) : _points(std::move(points)), _resolution(resolution) {}

    // Has to run once, before At, which reads the lengths measured here. With no points, the start
    // is the whole curve: there are no pieces, the only length is 0, and At returns that point.
    void StartFrom(const Vector3& start) {
        if (_points.empty() || _points.front() != start) _points.insert(_points.begin(), start);
        const int pieces = (static_cast<int>(_points.size()) - 1) * _resolution;
        _lengths.reserve(pieces + 1);
        _lengths.push_back(0.0f);
        for (int piece = 1; piece <= pieces; ++piece) {
            const auto end = static_cast<float>(piece);
            _lengths.push_back(_lengths.back() + Length(AtPiece(end) - AtPiece(end - 1.0f)));
        }
    }

    Vector3 At(float progress) const {
        const float distance = std::max(progress, 0.0f) * _lengths.back();
        // Finds the first length beyond the distance, so the piece that ends there is longer than
        // 0 and can be divided by. With lengths 0, 2 and 6, progress 0.5 is distance 3, which lies
        // a quarter into the second piece: AtPiece(1.25). At progress 1 no length is greater, and
        // the last point is returned exactly.
        const auto after = std::ranges::upper_bound(_lengths, distance);
        if (after == _lengths.end()) return _points.back();
        return AtPiece(static_cast<float>(after - _lengths.begin() - 1) + InverseLerp(*(after - 1), *after, distance));
    }

private:
    Vector3 AtPiece(float piece) const {
        const int last = static_cast<int>(_points.size()) - 1;
        const float position = piece / static_cast<float>(_resolution);
        // The end of the last piece belongs to the last stretch with t = 1; with 3 points and
        // resolution 10, piece 20 is position 2 and would otherwise read past the points.
        const int stretch = std::min(static_cast<int>(position), last - 1);
        const float t = position - static_cast<float>(stretch);
        const Vector3& b = _points[stretch];
        const Vector3& c = _points[stretch + 1];
        // The first and last stretch lack a neighbour, so one is made by extending the line
        // through b and c.
        const Vector3 a = stretch > 0 ? _points[stretch - 1] : 2.0f * b - c;
        const Vector3 d = stretch + 1 < last ? _points[stretch + 2] : 2.0f * c - b;
        return CatmullRom(a, b, c, d, t);
    }

    std::vector<Vector3> _points;
    std::vector<float> _lengths;  // from the start to the end of each piece
    int _resolution;
};

}  // namespace

Tween Progress(const Object& target, float duration, std::function<void(float, bool)> apply) {
    auto change = std::make_shared<Change>(std::move(apply));
    change->duration = std::max(duration, 0.0f);
    // Out-quad is set here because a bare playable is linear, which sequences keep.
    return Detail::tweenPlayer->Add(std::move(change)).SetTarget(target).SetEase(Ease::OutQuad);
}

Tween Move(Transform& target, const Vector3& position, float duration) {
    return Whole<&Transform::Position, &Transform::SetPosition>(target, position, duration);
}

Tween MoveY(Transform& target, float y, float duration) {
    return OneAxis<&Transform::Position, &Transform::SetPosition>(target, 1, y, duration);
}

Tween LocalMoveX(Transform& target, float x, float duration) {
    return OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, 0, x, duration);
}

Tween LocalMoveY(Transform& target, float y, float duration) {
    return OneAxis<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, 1, y, duration);
}

Tween Scale(Transform& target, const Vector3& scale, float duration) {
    return Whole<&Transform::LocalScale, &Transform::SetLocalScale>(target, scale, duration);
}

Tween Rotate(Transform& target, const Vector3& degrees, float duration) {
    return Turn<&Transform::EulerAngles, &Transform::SetEulerAngles>(target, degrees, duration);
}

Tween LocalRotate(Transform& target, const Vector3& degrees, float duration) {
    return Turn<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(target, degrees, duration);
}

Tween PunchScale(Transform& target, const Vector3& punch, float duration, int vibrato, float elasticity) {
    // A quarter of a second at vibrato 10 gives 2 swings, the fewest that can go out and come
    // back.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const auto apply = [=, &target, rest = Vector3{}](float progress, bool first) mutable {
        if (first) rest = target.LocalScale();
        target.SetLocalScale(rest + punch * PunchStrength(progress, swings, elasticity));
    };
    // PunchStrength eases each swing by itself, so the progress has to arrive linear.
    return Progress(target, duration, apply).SetEase(Ease::Linear);
}

Tween Path(Transform& target, std::vector<Vector3> points, float duration, int resolution) {
    Curve curve(std::move(points), std::max(resolution, 1));
    return Progress(target, duration, [&target, curve = std::move(curve)](float progress, bool first) mutable {
        if (first) curve.StartFrom(target.Position());
        target.SetPosition(curve.At(progress));
    });
}

// Only marks the playables. The next Update removes them, so a callback may call this while Update
// walks the list.
void Kill(const Object& target) {
    for (const auto& playable : Detail::tweenPlayer->playing) {
        if (playable->target == target.Id() && !playable->inSequence) playable->Kill();
    }
}

void Clear() {
    for (const auto& playable : Detail::tweenPlayer->playing) playable->Kill();
    // The killed entries are still in the list until the next Update, so this gives up only the
    // spare room.
    Detail::tweenPlayer->playing.shrink_to_fit();
}

void SetCapacity(int tweens, int sequences) { Detail::tweenPlayer->playing.reserve(tweens + sequences); }

int ActiveCount() {
    return static_cast<int>(std::ranges::count_if(
        Detail::tweenPlayer->playing, [](const auto& each) { return each->IsActive() && !each->inSequence; }));
}

}  // namespace Platform::Tweens
