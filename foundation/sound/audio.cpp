/*
 * Drives one audio source for the requests that share it. Play() and Resume() arm a timer for the
 * clip's end, and Pause() and the last Stop() cancel it. When it fires, OnClipEnded() gives back
 * one share.
 */
#include "foundation/sound/audio.h"

#include "foundation/delayed_calls/delayed_call.h"
#include "foundation/sound/sound_manager.h"

namespace Quorvane {

void Audio::SetClip(Platform::Asset<Platform::AudioClip> clip, bool loop) {
    _source->SetLoop(loop);
    _source->SetClip(std::move(clip));
    UsedCount = 0;
}

void Audio::Play(Platform::Action complete) {
    _source->Play();
    _paused = false;
    _complete = std::move(complete);
    ArmEndTimer();
}

void Audio::Pause() {
    _source->Pause();
    _paused = true;
    DelayedCall::Stop(_delayedCall);
}

void Audio::Resume() {
    _source->Resume();
    _paused = false;
    ArmEndTimer();
}

void Audio::Stop(bool force) {
    --UsedCount;
    // With 3 shares, a plain stop leaves 2 and the clip plays on; a forced one goes from 3 to 2 to
    // 0 and frees the voice.
    if (force && UsedCount > 0) UsedCount = 0;
    if (UsedCount != 0) return;
    DelayedCall::Stop(_delayedCall);
    _complete = {};
    SoundManager::ReleaseAudio(*this);
}

void Audio::ArmEndTimer() {
    DelayedCall::Stop(_delayedCall);
    if (_source->Loops() || !_source->Clip()) return;
    // Waits for the rest of the clip only: 10 s long and resumed at 4 s gives 6 s.
    _delayedCall = DelayedCall::Run(_source->Clip()->Length() - _source->Time(), [voice = Platform::Ref(this)] {
        if (voice) voice->OnClipEnded();
    });
}

void Audio::OnClipEnded() {
    // Taken out first, because Stop() clears _complete when it frees the voice.
    const Platform::Action complete = std::exchange(_complete, {});
    Stop();
    if (complete) complete();
}

}  // namespace Quorvane
