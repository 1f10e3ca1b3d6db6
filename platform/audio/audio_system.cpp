/*
 * Runs the sound side of each frame. At startup `Open` picks a device, a loopback or nothing; from
 * then on the Devices stage moves the sources' clocks and drops those no longer playing, and the
 * Audio stage lets the rest sound to the newest listener. Without a mixer the clocks still run.
 * `StartVoice` shares one decoded buffer among voices of the same clip and channel count, and
 * gives each streamed voice its own decoder.
 */
#include "platform/audio/audio.h"
#include "platform/audio/audio_system_private.h"
#include "platform/core/global.h"
#include "platform/core/time.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"

namespace Platform {
namespace {

Global<AudioSystem> audioSystem;

/// Grows with what is really there: a damaged file may claim any length.
std::vector<std::int16_t> DecodeWhole(const AudioClip& clip, int channels) {
    constexpr std::size_t Stretch = 32'768;
    VorbisDecoder decoder(clip.Bytes());
    std::vector<std::int16_t> samples;
    // A short read marks the end: 70,000 samples arrive as 32,768, 32,768 and 4,464.
    for (std::size_t read = Stretch; read == Stretch;) {
        const std::size_t start = samples.size();
        samples.resize(start + Stretch);
        read = decoder.Read(std::span(samples).subspan(start), channels);
        samples.resize(start + read);
    }
    return samples;
}

}  // namespace

AudioSystem& AudioSystem::Get() { return *audioSystem; }

void AudioSystem::Open() {
    const AudioOutput output = Engine::Options().audio;
    if (output == AudioOutput::Silent) return;
    _isLoopback = output == AudioOutput::Loopback;
    _mixer = _isLoopback ? Mixer::OpenLoopback() : Mixer::OpenDevice();
    if (!_mixer) {
        Log::Info("There is no sound device; the game runs without sound.");
    } else if (!_isLoopback) {
        // Between frames the device mixes on by itself, so a suspended game has to stop it.
        Application::PauseChanged->Subscribe([weak = std::weak_ptr(_mixer)](bool paused) {
            // The weak pointer keeps this subscription from holding the device open after the
            // audio system lets go of it.
            if (const std::shared_ptr<Mixer> mixer = weak.lock()) mixer->SetPaused(paused);
        });
    }
}

void AudioSystem::AddSource(AudioSource& source) {
    // A source listed twice would have its clock advanced twice a frame. The flag outlasts `Stop`,
    // so stopping and replaying within a frame adds no second entry.
    if (!std::exchange(source._isListed, true)) _sources.emplace_back(&source);
}

std::unique_ptr<Voice> AudioSystem::StartVoice(const Asset<AudioClip>& clip, int channels, int startFrame) {
    const std::optional<ALuint> source = _mixer->AcquireSource();
    if (!source) return nullptr;
    if (clip->IsStreamed()) return std::make_unique<StreamedVoice>(_mixer, *source, clip, channels, startFrame);
    return std::make_unique<BufferedVoice>(_mixer, *source, Decoded(clip, channels), startFrame);
}

std::shared_ptr<MixerBuffer> AudioSystem::Decoded(const Asset<AudioClip>& clip, int channels) {
    // The cache does not keep clips alive; a dropped entry's buffer lasts as long as a voice still
    // shares it.
    std::erase_if(_decoded, [](const DecodedClip& decoded) { return decoded.clip.expired(); });
    for (const DecodedClip& decoded : _decoded) {
        // A stereo clip heard both positionally and plainly has two entries, one mono and one
        // stereo.
        if (decoded.channels == channels && decoded.clip.lock() == clip) return decoded.buffer;
    }
    auto buffer = std::make_shared<MixerBuffer>(_mixer);
    buffer->Fill(DecodeWhole(*clip, channels), channels, clip->SampleRate());
    _decoded.push_back({clip, channels, buffer});
    return buffer;
}

void AudioSystem::AdvanceSources() {
    std::erase_if(_sources, [](const Ref<AudioSource>& source) {
        if (!source) return true;
        source->Advance(Time::UnscaledDelta());
        // Read after `Advance`, which may have just stopped the source. A paused source leaves the
        // list too, and `Resume` enlists it again.
        source->_isListed = source->IsPlaying();
        return !source->_isListed;
    });
}

void AudioSystem::Mix() {
    const AudioListener* listener = _listeners.empty() ? nullptr : _listeners.back().Get();
    for (const Ref<AudioSource>& source : _sources) {
        if (source) source->Sound(listener);
    }
    if (_isLoopback && _mixer) RenderLoopback();
}

void AudioSystem::RenderLoopback() {
    _loopbackFramesDue += static_cast<double>(Time::UnscaledDelta()) * AudioMixer::LoopbackRate;
    const auto frames = static_cast<std::size_t>(std::lround(_loopbackFramesDue));
    // Carries the rounding error over, so the length does not drift: at 0.016 seconds a frame,
    // 705.6 frames are due and 706 mixed, then 705.2 due and 705 mixed.
    _loopbackFramesDue -= static_cast<double>(frames);
    _loopbackSamples.resize(_loopbackSamples.size() + 2 * frames);
    _mixer->Render(std::span(_loopbackSamples).last(2 * frames));
}

std::vector<float> AudioMixer::TakeLoopbackSamples() { return audioSystem->TakeLoopbackSamples(); }

int AudioMixer::VoicesInUse() { return audioSystem->VoicesInUse(); }

void RegisterAudio(Registry& registry) {
    registry.AddComponents<AudioSource, AudioListener>();
    registry.OnStartup(StartupPhase::SubsystemRegistration, [] { audioSystem->Open(); });
    registry.OnStage(Stage::Devices, [] { audioSystem->AdvanceSources(); });
    registry.OnStage(Stage::Audio, [] { audioSystem->Mix(); });
}

}  // namespace Platform
