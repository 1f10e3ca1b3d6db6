/*
 * Wraps the OpenAL device, its context and a pool of at most 64 sources that voices borrow and
 * give back. Both ways of opening end in `MixerOn`, which yields null unless the new context has
 * become current. The `al` calls act on whichever context is current, so two live mixers would get
 * in each other's way.
 */
#include <fcntl.h>
#include <unistd.h>

#include <array>

#include "platform/audio/audio.h"
#include "platform/audio/mixer_private.h"

namespace Platform {
namespace {

constexpr std::size_t MaxVoices = 64;

/// Without a device, each of the system's sound libraries complains at length as it is tried.
class MutedStandardError {
public:
    MutedStandardError() : _saved(dup(STDERR_FILENO)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nowhere < 0) return;
        // Redirected only if the original was saved, as the destructor could not restore it
        // otherwise.
        if (_saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

template <class Function>
Function Extension(const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(nullptr, name));
}

std::shared_ptr<Mixer> MixerOn(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    auto mixer = std::make_shared<Mixer>(device, attributes);
    // The constructor shows failure just by not making its context current, hence this test; a
    // rejected mixer closes the device as it is destroyed.
    return alcGetContextsDevice(alcGetCurrentContext()) == device ? mixer : nullptr;
}

}  // namespace

std::shared_ptr<Mixer> Mixer::OpenDevice() {
    const MutedStandardError muted;
    return MixerOn(alcOpenDevice(nullptr), nullptr);
}

std::shared_ptr<Mixer> Mixer::OpenLoopback() {
    // Pairs of name and value, ended by a zero; float stereo matches the spans that `Render`
    // fills.
    constexpr std::array<ALCint, 7> Format{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,
                                           ALC_FREQUENCY,
                                           AudioMixer::LoopbackRate,
                                           0};
    const MutedStandardError muted;
    const auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    return open ? MixerOn(open(nullptr), Format.data()) : nullptr;
}

Mixer::Mixer(ALCdevice* device, const ALCint* attributes)
    : _device(device), _context(alcCreateContext(device, attributes)) {
    if (!_context || !alcMakeContextCurrent(_context)) return;
    alDistanceModel(AL_NONE);  // sources work out their own fall-off
    _sources.reserve(MaxVoices);
    // With the room reserved, `ReleaseSource`, which runs in a voice's destructor, does not have
    // to allocate.
    _freeSources.reserve(MaxVoices);
}

Mixer::~Mixer() {
    if (_context) {
        // Deleting the sources needs the current context, the context must not be current when
        // destroyed, and the device closes once its context is gone.
        alDeleteSources(static_cast<ALsizei>(_sources.size()), _sources.data());
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
    }
    alcCloseDevice(_device);
}

std::optional<ALuint> Mixer::AcquireSource() {
    ALuint source = 0;
    if (!_freeSources.empty()) {
        source = _freeSources.back();
        _freeSources.pop_back();
        return source;
    }
    if (_sources.size() == MaxVoices) return std::nullopt;
    alGenSources(1, &source);
    // `source` is still 0 if the library could not make another, and 0 is not a source.
    if (!alIsSource(source)) return std::nullopt;
    // Positions count from the listener, so a voice sets its pan without moving the OpenAL
    // listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    _sources.push_back(source);
    return source;
}

void Mixer::ReleaseSource(ALuint source) {
    alSourceStop(source);
    // Back to the initial state, which `BufferedVoice::Update` looks for before playing; a reused
    // source left stopped would stay silent.
    alSourceRewind(source);
    alSourcei(source, AL_BUFFER, 0);
    _freeSources.push_back(source);
}

void Mixer::Render(std::span<float> samples) {
    const auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    // OpenAL counts frames here: 1,412 interleaved floats are 706.
    render(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

void Mixer::SetPaused(bool paused) {
    const auto pauseOrResume = paused ? Extension<LPALCDEVICEPAUSESOFT>("alcDevicePauseSOFT")
                                      : Extension<LPALCDEVICERESUMESOFT>("alcDeviceResumeSOFT");
    if (pauseOrResume) pauseOrResume(_device);
}

MixerBuffer::MixerBuffer(std::shared_ptr<Mixer> mixer) : _mixer(std::move(mixer)) { alGenBuffers(1, &_name); }

MixerBuffer::~MixerBuffer() { alDeleteBuffers(1, &_name); }

void MixerBuffer::Fill(std::span<const std::int16_t> samples, int channels, int sampleRate) {
    _frameCount = static_cast<int>(samples.size()) / channels;
    alBufferData(_name, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

}  // namespace Platform
