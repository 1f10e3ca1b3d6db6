/*
 * Plays tweens and sequences on one clock. Update advances those that play by themselves, Advance
 * adds to their elapsed time, and Seek turns that time into a loop and a share of it for Show. A
 * sequence calls Seek on its steps directly instead, so all timing rules live there.
 */
#include <algorithm>
#include <limits>

#include "platform/core/log.h"
#include "platform/tween/playable_private.h"

namespace Platform::Detail {
namespace {
constexpr double Tolerance = 1e-5;  // sums of frame durations fall just short of round numbers
}

double Playable::Length() const {
    return loops == Tween::Forever ? std::numeric_limits<double>::infinity() : delay + duration * loops;
}

void Playable::Seek(double time) {
    // Before its beginning a playable ignores seeks; once begun, an earlier time shows its start.
    if (!IsActive() || (time < delay - Tolerance && _shownTime < 0.0)) return;
    const bool atEnd = time >= Length() - Tolerance;
    time = atEnd ? Length() - delay : std::max(time - delay, 0.0);
    if (time == _shownTime) return;
    _shownTime = time;

    const double position = atEnd ? loops : duration > 0.0 ? time / duration : 0.0;
    // At the end of 2 loops the position is 2, but the loop shown is index 1 with share 1, not the
    // start of a third.
    const int loop = atEnd ? loops - 1 : static_cast<int>(position);
    const auto showInLoop = [this](int index, double share) {
        const bool backwards = loopType == LoopType::Yoyo && index % 2 == 1;
        Show(Evaluate(ease, static_cast<float>(backwards ? 1.0 - share : share)));
    };
    try {
        if (loop > _shownLoop) showInLoop(_shownLoop, 1.0);  // a sequence must not skip the end of a loop
        _shownLoop = loop;
        showInLoop(loop, position - loop);
    } catch (...) {
        Log::Exception(std::current_exception());
        Kill();
    }

    if (!atEnd || !IsActive()) return;
    // A step stays active, because a looping sequence seeks it again.
    if (!inSequence) Kill();
    if (onComplete) Log::Guarded(onComplete);
}

void Playable::Advance(double seconds) {
    if (!paused) Seek(_elapsed += seconds);
}

void Playable::Complete() {
    // In its third loop `_shownLoop` is 2, so `loops` becomes 3 and Length() finite.
    if (loops == Tween::Forever) loops = _shownLoop + 1;
    Seek(Length());
    Kill();
}

void Playable::Release() { onComplete = nullptr; }

Tween TweenPlayer::Add(std::shared_ptr<Playable> playable) {
    playing.push_back(playable);
    return Tween(std::move(playable));
}

void TweenPlayer::Update(double seconds) {
    const std::size_t count = playing.size();  // those that callbacks make begin in the next frame
    // An index survives the reallocation that adding a tween in a callback may cause.
    for (std::size_t index = 0; index < count; ++index) {
        if (Playable& playable = *playing[index]; !playable.inSequence) playable.Advance(seconds);
    }
    std::erase_if(playing, [](const std::shared_ptr<Playable>& playable) {
        if (playable->inSequence) return true;
        if (playable->IsActive()) return false;
        playable->Kill();
        playable->Release();
        return true;
    });
}

void TweenPlayer::Clear() {
    for (const auto& playable : std::exchange(playing, {})) {
        playable->Kill();
        playable->Release();
    }
}

}  // namespace Platform::Detail
