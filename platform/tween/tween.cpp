/*
 * Forwards each operation on a handle to the shared playable, if there is one. The setters return
 * another handle to the same playable, so a chain of calls changes one tween.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/playable_private.h"

namespace Platform {

Tween Tween::SetEase(Ease ease) const {
    if (_playable) _playable->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_playable) _playable->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (_playable) {
        // A count of 0 or -3 plays once; only -1 is endless.
        _playable->loops = count == Forever ? Forever : std::max(count, 1);
        _playable->loopType = type;
    }
    return *this;
}

Tween Tween::SetTarget(const Object& target) const {
    if (_playable) _playable->target = target.Id();
    return *this;
}

Tween Tween::OnComplete(Action callback) const {
    // Once the player has released a tween, a callback holding its handle would keep both alive.
    if (IsActive()) _playable->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return _playable && _playable->IsActive(); }

void Tween::Pause() const {
    if (_playable) _playable->paused = true;
}

void Tween::Resume() const {
    if (_playable) _playable->paused = false;
}

void Tween::Kill() const {
    if (_playable) _playable->Kill();
}

void Tween::Complete() const {
    if (IsActive()) _playable->Complete();
}

}  // namespace Platform
