#pragma once

#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/voice_private.h"

namespace Platform {

/// Keeps the playing sources' time, and gives them voices when there is a mixer.
class AudioSystem {
public:
    static AudioSystem& Get();

    void Open();
    bool HasMixer() const { return _mixer != nullptr; }

    void AddSource(AudioSource& source);
    void AddListener(AudioListener& listener) { _listeners.emplace_back(&listener); }
    void RemoveListener(AudioListener& listener) { std::erase(_listeners, Ref(&listener)); }

    /// Null when all voices are sounding.
    std::unique_ptr<Voice> StartVoice(const Asset<AudioClip>& clip, int channels, int startFrame);

    /// At the start of a frame.
    void AdvanceSources();

    /// Once the frame's logic has run.
    void Mix();

    std::vector<float> TakeLoopbackSamples() { return std::exchange(_loopbackSamples, {}); }
    int VoicesInUse() const { return _mixer ? _mixer->SourcesInUse() : 0; }

private:
    struct DecodedClip {
        std::weak_ptr<AudioClip> clip;
        int channels;
        std::shared_ptr<MixerBuffer> buffer;
    };

    std::shared_ptr<MixerBuffer> Decoded(const Asset<AudioClip>& clip, int channels);
    void RenderLoopback();

    std::shared_ptr<Mixer> _mixer;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
    std::vector<DecodedClip> _decoded;

    bool _isLoopback = false;
    double _loopbackFramesDue = 0.0;
    std::vector<float> _loopbackSamples;
};

}  // namespace Platform
