#pragma once

#include <vector>

#include "platform/core/global.h"
#include "platform/tween/tween.h"

namespace Platform::Detail {

/// A tween or a sequence: something with a delay, a length and loops that can be shown at any moment of its time.
class Playable {
public:
    virtual ~Playable() = default;

    bool IsActive() const { return _active && !target.IsExpired(); }

    /// Delay and all loops; infinite for an endless one.
    double Length() const;

    /// Shows the moment `time` after its beginning, delay included.
    void Seek(double time);

    /// Plays on by itself, and ends when its time is up.
    void Advance(double seconds);
    void Complete();
    virtual void Kill() { _active = false; }

    /// Lets go of the callbacks, which may hold handles to this very tween.
    virtual void Release();

    ObjectId target;
    Ease ease = Ease::Linear;
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool paused = false;
    bool inSequence = false;
    Action onComplete;

protected:
    /// `progress` is eased, and 1 at the end of a loop.
    virtual void Show(float progress) = 0;

private:
    double _elapsed = 0.0;
    double _shownTime = -1.0;  // after the delay; negative until it has begun
    int _shownLoop = 0;
    bool _active = true;
};

/// Plays the tweens in the order in which they were made.
class TweenPlayer {
public:
    ~TweenPlayer() { Clear(); }

    Tween Add(std::shared_ptr<Playable> playable);
    void Update(double seconds);
    void Clear();

    std::vector<std::shared_ptr<Playable>> playing;
};

inline Global<TweenPlayer> tweenPlayer;

}  // namespace Platform::Detail
