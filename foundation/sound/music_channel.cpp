/*
 * Moves from one track to the next by swapping two audio sources. SwitchTo() flips the index
 * first, so Current() is the incoming source and Previous() the outgoing one, and Start() then
 * loads the clip and raises the volume. _tween holds the fade that the new track depends on,
 * either its own fade-in or the fade-out it waits for, while _crossFadeOutTween holds a fade-out
 * that runs beside it.
 */
#include "foundation/sound/music_channel.h"

#include "foundation/sound/sound_manager.h"
#include "platform/tween/tweens.h"

namespace Quorvane {

using namespace Platform;

Tween FadeVolume(AudioSource& source, float volume, float seconds) {
    return Tweens::To(
        source, [&source] { return source.Volume(); }, [&source](float value) { source.SetVolume(value); }, volume,
        seconds);
}

MusicChannel::MusicChannel(SceneObject& host) {
    for (Ref<AudioSource>& source : _sources) {
        source = host.AddComponent<AudioSource>();
        source->SetVolume(0.0f);
    }
}

void MusicChannel::SwitchTo(Track track, float fadeOut, BlendType blendType) {
    // The index begins at 1, so the first track plays on source 0 and the second on source 1.
    _current = 1 - _current;
    _tween.Kill();
    _crossFadeOutTween.Kill();

    AudioSource& previous = Previous();
    // When the old source is not playing there is nothing to wait for, so the new track starts at
    // once whatever fadeOut says.
    if (fadeOut <= 0.0f || !previous.IsPlaying()) {
        previous.SetVolume(0.0f);
        previous.Stop();
        Start(std::move(track));
    } else if (blendType == BlendType::Fade) {
        // The callback keeps its own copy of the track, since Start() runs long after this call
        // has returned.
        _tween = FadeVolume(previous, 0.0f, fadeOut).OnComplete([this, &previous, track] {
            previous.Stop();
            Start(track);
        });
    } else {
        _crossFadeOutTween = FadeVolume(previous, 0.0f, fadeOut).OnComplete([&previous] { previous.Stop(); });
        Start(std::move(track));
    }
}

void MusicChannel::Start(Track track) {
    AudioSource& source = Current();
    source.SetLoop(track.loop);
    source.SetClip(std::move(track.clip));
    source.Play();
    if (track.fadeIn > 0.0f) {
        _tween =
            FadeVolume(source, SoundManager::GlobalMusicVolume(), track.fadeIn).OnComplete(std::move(track.complete));
        return;
    }
    source.SetVolume(SoundManager::GlobalMusicVolume());
    // Without a fade-in, the callback runs before Start() returns.
    if (track.complete) track.complete();
}

void MusicChannel::Stop() {
    Current().Stop();
    Current().SetVolume(0.0f);
}

void MusicChannel::Pause() {
    Current().Pause();
    if (!Previous().IsPlaying()) return;
    _tween.Pause();
    Previous().Pause();
}

// Unconditionally: a cross-fade's old track can end during the pause, and the new one must still fade in.
void MusicChannel::Resume() {
    Current().Resume();
    Previous().Resume();
    _tween.Resume();
}

void MusicChannel::FadeTo(float volume, float seconds) {
    for (const Ref<AudioSource>& source : _sources) FadeVolume(*source, volume, seconds);
}

}  // namespace Quorvane
