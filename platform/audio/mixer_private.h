#pragma once

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Platform {

/// An OpenAL device with its context and its stock of sources. Whoever holds an OpenAL name shares the mixer, so the
/// context outlives every name.
class Mixer {
public:
    /// Null when there is no sound device.
    static std::shared_ptr<Mixer> OpenDevice();

    /// A mixer that plays into `Render` instead of a device.
    static std::shared_ptr<Mixer> OpenLoopback();

    Mixer(ALCdevice* device, const ALCint* attributes);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// Nothing when all voices are sounding.
    std::optional<ALuint> AcquireSource();
    void ReleaseSource(ALuint source);
    int SourcesInUse() const { return static_cast<int>(_sources.size() - _freeSources.size()); }

    /// Loopback only: mixes the next stretch of interleaved stereo.
    void Render(std::span<float> samples);

    /// A device stops sounding and holds every voice where it is. (A loopback mixes only when asked anyway.)
    void SetPaused(bool paused);

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<ALuint> _sources;
    std::vector<ALuint> _freeSources;
};

/// Samples held by the mixer.
class MixerBuffer {
public:
    explicit MixerBuffer(std::shared_ptr<Mixer> mixer);
    MixerBuffer(const MixerBuffer&) = delete;
    MixerBuffer& operator=(const MixerBuffer&) = delete;
    ~MixerBuffer();

    void Fill(std::span<const std::int16_t> samples, int channels, int sampleRate);

    ALuint Name() const { return _name; }
    int FrameCount() const { return _frameCount; }

private:
    std::shared_ptr<Mixer> _mixer;
    ALuint _name = 0;
    int _frameCount = 0;
};

}  // namespace Platform
