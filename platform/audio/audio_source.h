#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace Platform {

class AudioListener;
class Voice;
struct VoiceMix;

/// Plays one clip at a time. It keeps time in unscaled seconds whether or not there is a sound device, and holds a
/// mixer voice only while it can be heard. Switching it off stops it.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    AudioSource();
    ~AudioSource() override;

    const Asset<AudioClip>& Clip() const { return _clip; }

    /// Another clip stops the source.
    void SetClip(Asset<AudioClip> clip);

    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = Clamp01(volume); }
    bool Loops() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    /// From the start, with the next variant if there are any. Nothing without a clip, or while switched off.
    void Play();
    void Stop();
    void Pause();
    void Resume();

    /// False while paused.
    bool IsPlaying() const { return _state == State::Playing; }

    /// Seconds into the clip; 0 when stopped.
    float Time() const { return static_cast<float>(_time); }

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Advance(float seconds);
    void Sound(const AudioListener* listener);
    VoiceMix MixFor(const AudioListener* listener) const;

    Asset<AudioClip> _clip;
    std::vector<Asset<AudioClip>> _variants;  // played in turn
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnEnable = false;
    bool _positional = false;
    float _minDistance = 5.0f;   // full volume within
    float _maxDistance = 20.0f;  // silent beyond

    State _state = State::Stopped;
    bool _isUnderWay = false;  // time runs from the first audio update after a start or a resumption
    bool _isListed = false;
    double _time = 0.0;
    std::size_t _nextVariant = 0;
    std::unique_ptr<Voice> _voice;
    std::optional<int> _pausedAtFrame;  // as the mixer had it, which is finer than `_time`
};

}  // namespace Platform
