#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/event.h"

namespace Quorvane {

/// One of the sound manager's voices. Several requests can share it; it is freed when each share has been stopped.
class Audio final : public Platform::Object {
public:
    explicit Audio(Platform::AudioSource& source) : _source(&source) {}

    Platform::AudioSource& AudioSource() const { return *_source; }
    bool Playing() const { return _source->IsPlaying(); }
    bool Paused() const { return _paused; }

    /// Also clears the shares.
    void SetClip(Platform::Asset<Platform::AudioClip> clip, bool loop);

    /// The end of a clip that does not loop stops one share and then runs `complete`.
    void Play(Platform::Action complete = {});
    void Pause();
    void Resume();

    /// Takes one share away, or all of them when forced.
    void Stop(bool force = false);

    int UsedCount = 0;

private:
    void ArmEndTimer();
    void OnClipEnded();

    Platform::Ref<Platform::AudioSource> _source;
    Platform::RoutineHandle _delayedCall;
    Platform::Action _complete;
    bool _paused = false;
};

}  // namespace Quorvane
