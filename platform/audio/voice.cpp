/*
 * Plays a clip on a borrowed OpenAL source, either from one whole buffer or from a queue of chunks
 * decoded on the way. `Update` sets gain and pan and starts the source if needed. For a stream it
 * also takes back played chunks and queues freshly decoded ones, so it must be called often enough
 * to stay ahead of playback.
 */
#include <cmath>

#include "platform/audio/voice_private.h"

namespace Platform {
namespace {

// A chunk is cheap enough to decode within a frame; the whole queue outlasts the stall of a scene load.
constexpr std::size_t ChunkFrames = 4096;
constexpr std::size_t FullQueue = 24;
// Six chunks last about 0.56 seconds at 44100 Hz, and the full 24 about 2.2.
constexpr std::size_t LowQueue = 6;  // below this, top up at once instead of a chunk a frame

}  // namespace

Voice::Voice(std::shared_ptr<Mixer> mixer, ALuint source) : _mixer(std::move(mixer)), _source(source) {}

Voice::~Voice() { _mixer->ReleaseSource(_source); }

void Voice::Apply(const VoiceMix& mix) const {
    alSourcef(_source, AL_GAIN, mix.Gain);
    // The sound sits on a unit half circle before the listener: a pan of 0.5 gives z = -0.87. A
    // pan beyond 1 would make the root invalid.
    alSource3f(_source, AL_POSITION, mix.Pan, 0.0f, -std::sqrt(1.0f - mix.Pan * mix.Pan));
}

ALint Voice::Query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

// Derived destructors call this before their buffers are destroyed, because OpenAL refuses to
// delete a buffer that a source still holds; `~Voice` runs too late for that.
void Voice::Silence() const {
    alSourceStop(_source);
    alSourcei(_source, AL_BUFFER, 0);
}

BufferedVoice::BufferedVoice(std::shared_ptr<Mixer> mixer, ALuint source, std::shared_ptr<MixerBuffer> buffer,
                             int startFrame)
    : Voice(std::move(mixer), source), _buffer(std::move(buffer)) {
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_buffer->Name()));
    // A source paused just as its sound ended resumes with the frame count itself, one past the
    // last valid offset.
    if (startFrame >= _buffer->FrameCount()) startFrame = _buffer->FrameCount() - 1;
    if (startFrame > 0) alSourcei(_source, AL_SAMPLE_OFFSET, startFrame);
}

void BufferedVoice::Update(const VoiceMix& mix) {
    Apply(mix);
    alSourcei(_source, AL_LOOPING, mix.Loop ? AL_TRUE : AL_FALSE);
    if (Query(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(_source);
}

int BufferedVoice::Position() const {
    // A stopped source reports offset 0, which would look like the start of the clip.
    return Query(AL_SOURCE_STATE) == AL_STOPPED ? _buffer->FrameCount() : Query(AL_SAMPLE_OFFSET);
}

StreamedVoice::StreamedVoice(std::shared_ptr<Mixer> mixer, ALuint source, std::shared_ptr<const AudioClip> clip,
                             int channels, int startFrame)
    : Voice(std::move(mixer), source),
      _clip(std::move(clip)),
      _decoder(_clip->Bytes()),
      _channels(channels),
      _queueStartFrame(startFrame),
      _chunk(ChunkFrames * static_cast<std::size_t>(channels)) {
    alSourcei(_source, AL_LOOPING, AL_FALSE);
    _decoder.Seek(startFrame);
}

void StreamedVoice::Update(const VoiceMix& mix) {
    Apply(mix);
    // Asked first: a source that runs dry after this still holds played chunks, and must not start over with them.
    const bool isSilent = Query(AL_SOURCE_STATE) != AL_PLAYING;
    RetirePlayedChunks();
    if (_queued.size() < FullQueue) {
        // Given a long enough clip, a new voice queues six chunks in its first update, then one
        // per update until 24 are waiting.
        while (QueueChunk(mix.Loop) && _queued.size() < LowQueue) {
        }
    }
    if (isSilent && !_queued.empty()) alSourcePlay(_source);
}

int StreamedVoice::Position() const {
    // The offset counts from the oldest queued chunk. A queue start of 100,000 plus 5,000 in a
    // looping clip of 102,400 frames gives 2,600.
    return static_cast<int>((_queueStartFrame + Query(AL_SAMPLE_OFFSET)) % _clip->FrameCount());
}

void StreamedVoice::RetirePlayedChunks() {
    for (ALint played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint name = 0;
        alSourceUnqueueBuffers(_source, 1, &name);
        _queueStartFrame += _queued.front()->FrameCount();
        _spare.push_back(std::move(_queued.front()));
        _queued.pop_front();
    }
}

bool StreamedVoice::QueueChunk(bool loop) {
    std::size_t samples = _decoder.Read(_chunk, _channels);
    if (samples == 0 && loop) {
        _decoder.Seek(0);
        samples = _decoder.Read(_chunk, _channels);
    }
    if (samples == 0) return false;

    if (_spare.empty()) _spare.push_back(std::make_unique<MixerBuffer>(_mixer));
    MixerBuffer& buffer = *_queued.emplace_back(std::move(_spare.back()));
    _spare.pop_back();
    // Filled before it is queued, as OpenAL does not let the data of a queued buffer change.
    buffer.Fill(std::span(_chunk).first(samples), _channels, _clip->SampleRate());
    const ALuint name = buffer.Name();
    alSourceQueueBuffers(_source, 1, &name);
    return true;
}

}  // namespace Platform
