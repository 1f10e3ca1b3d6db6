#pragma once

#include <memory>

#include "platform/async/job.h"
#include "platform/core/event.h"
#include "platform/tween/ease.h"

namespace Platform {

namespace Detail {
class Playable;
}

enum class LoopType { Restart, Yoyo };

/// Names a change over time, which plays by itself from the next tween step on. It may be empty, and may outlive the
/// tween: then every operation does nothing. Awaiting it waits until the tween has completed or been killed.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::Playable> playable) : _playable(std::move(playable)) {}

    /// Out-quad unless set; a sequence is linear.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// The tween dies silently with its target, and `Tweens::Kill(target)` finds it.
    Tween SetTarget(const Object& target) const;

    Tween OnComplete(Action callback) const;

    /// Neither completed nor killed.
    bool IsActive() const;

    void Pause() const;
    void Resume() const;

    /// Stops where it stands, without its completion.
    void Kill() const;

    /// Jumps to the end and runs the completion.
    void Complete() const;

protected:
    friend class Sequence;

    std::shared_ptr<Detail::Playable> _playable;
};

/// Tweens on one time line. A step belongs to the sequence from then on; one whose target has died is skipped.
class Sequence : public Tween {
public:
    /// An empty sequence that dies with `target`.
    explicit Sequence(const Object& target);

    /// Starts when all before it has ended.
    Sequence& Append(const Tween& step);

    /// Starts with the last appended step.
    Sequence& Join(const Tween& step);

    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Action callback);
};

namespace Detail {
class TweenEnd final : public Wait {
public:
    explicit TweenEnd(Tween tween) : Wait(WaitPhase::AfterTweens), _tween(std::move(tween)) {}
    bool IsOver() override { return !_tween.IsActive(); }

private:
    bool IsOverAtOnce() override { return IsOver(); }

    Tween _tween;
};
}  // namespace Detail

inline Detail::TweenEnd operator co_await(const Tween& tween) { return Detail::TweenEnd(tween); }

}  // namespace Platform
