#pragma once

#include <array>

#include "platform/audio/audio_source.h"
#include "platform/tween/tween.h"

namespace Quorvane {

enum class BlendType {
    Crossfade = 0,  // the new track starts at once while the old one fades out
    Fade = 1,       // the old track fades out, then the new one starts
};

/// Takes a source's volume somewhere over time.
Platform::Tween FadeVolume(Platform::AudioSource& source, float volume, float seconds);

/// Two sources that take turns, so that one track can give way to the next. Music and ambience have one each.
class MusicChannel {
public:
    struct Track {
        Platform::Asset<Platform::AudioClip> clip;
        bool loop = false;
        float fadeIn = 0.0f;
        Platform::Action complete;  // once the track is at full volume
    };

    /// Adds the two sources to `host`, which must own the channel.
    explicit MusicChannel(Platform::SceneObject& host);
    MusicChannel(const MusicChannel&) = delete;
    MusicChannel& operator=(const MusicChannel&) = delete;

    Platform::AudioSource& Current() const { return *_sources[_current]; }

    void SwitchTo(Track track, float fadeOut, BlendType blendType);

    /// On the current source, in place of whatever it plays.
    void Start(Track track);

    void Stop();
    void Pause();
    void Resume();

    /// Takes both sources to the volume.
    void FadeTo(float volume, float seconds);

    /// Jumps to the end of the running fade-in, or of the fade-out that a new track waits for.
    void CompleteFade() { _tween.Complete(); }

private:
    Platform::AudioSource& Previous() const { return *_sources[1 - _current]; }

    std::array<Platform::Ref<Platform::AudioSource>, 2> _sources;
    int _current = 1;
    Platform::Tween _tween;
    Platform::Tween _crossFadeOutTween;
};

}  // namespace Quorvane
