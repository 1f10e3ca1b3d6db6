/*
 * Keeps a source's state and clock apart from the mixer voice that makes it heard. `Play` and
 * `Resume` enlist the source with the audio system, which then calls `Advance` and `Sound` in
 * separate stages of a frame. `Sound` sets the clock going and takes, updates or drops the voice;
 * a voice regained later starts from the clock's time.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_system_private.h"

namespace Platform {

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("clip", &AudioSource::_clip);
    fields.Optional("variants", &AudioSource::_variants);
    fields.Optional("volume", &AudioSource::_volume);
    fields.Optional("loop", &AudioSource::_loop);
    fields.Optional("playOnEnable", &AudioSource::_playOnEnable);
    fields.Optional("positional", &AudioSource::_positional);
    fields.Optional("minDistance", &AudioSource::_minDistance);
    fields.Optional("maxDistance", &AudioSource::_maxDistance);
}

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip == _clip) return;
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    Stop();
    // The counter moves on even if the source is switched off and nothing sounds; three variants
    // go 0, 1, 2, 0.
    if (!_variants.empty()) _clip = _variants[_nextVariant++ % _variants.size()];
    if (!_clip || !IsActiveAndEnabled()) return;
    _state = State::Playing;
    AudioSystem::Get().AddSource(*this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _isUnderWay = false;
    _time = 0.0;
    _voice.reset();
    _pausedAtFrame.reset();
}

void AudioSource::Pause() {
    if (_state != State::Playing) return;
    _state = State::Paused;
    _isUnderWay = false;
    // The position has to be read before the voice goes; with no voice, `_time` serves on
    // resumption.
    if (_voice) _pausedAtFrame = _voice->Position();
    _voice.reset();
}

void AudioSource::Resume() {
    if (_state != State::Paused) return;
    _state = State::Playing;
    AudioSystem::Get().AddSource(*this);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

void AudioSource::Advance(float seconds) {
    if (!_isUnderWay) return;
    _time += seconds;
    if (_time < _clip->Length()) return;
    if (_loop) {
        // Keeps the overshoot: 3.2 seconds into a 3-second clip becomes 0.2.
        _time = std::fmod(_time, _clip->Length());
    } else {
        Stop();
    }
}

void AudioSource::Sound(const AudioListener* listener) {
    if (_state != State::Playing) return;
    _isUnderWay = true;
    AudioSystem& system = AudioSystem::Get();
    if (!system.HasMixer()) return;

    // The paused frame serves once; after that the clock decides, so 2.5 seconds at 44100 Hz gives
    // frame 110250.
    const int frame = std::exchange(_pausedAtFrame, {}).value_or(static_cast<int>(_time * _clip->SampleRate()));
    const VoiceMix mix = MixFor(listener);

    // A fade through zero keeps its voice, so that it does not lose its place; a sound out of earshot gives it up.
    if (_positional && mix.Gain <= 0.0f) return _voice.reset();
    if (!_voice) _voice = system.StartVoice(_clip, _positional ? 1 : _clip->Channels(), frame);
    if (_voice) _voice->Update(mix);
}

VoiceMix AudioSource::MixFor(const AudioListener* listener) const {
    constexpr float WidestPan = 0.5f;

    VoiceMix mix{.Gain = listener ? _volume : 0.0f, .Loop = _loop};
    if (!listener || !_positional) return mix;

    const Vector3 offset = GetTransform().Position() - listener->EarPosition();
    const float distance = Length(offset);
    // With the default distances, 12.5 units gives a nearness of 0.5 and so a quarter of the
    // volume.
    const float nearness = distance >= _maxDistance ? 0.0f : 1.0f - InverseLerp(_minDistance, _maxDistance, distance);
    mix.Gain *= nearness * nearness;
    // Dividing by at least the distance keeps the pan within 0.5 either way, and the floor of 1
    // avoids dividing by zero. With a minimum distance of 5, a sound 2 units to the right pans to
    // 0.2.
    mix.Pan = WidestPan * glm::dot(offset, listener->GetTransform().Right()) / std::max({distance, _minDistance, 1.0f});
    return mix;
}

}  // namespace Platform
