#pragma once

#include <deque>
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/audio/mixer_private.h"
#include "platform/audio/vorbis_decoder.h"

namespace Platform {

/// How a voice is heard.
struct VoiceMix {
    float Gain = 1.0f;
    float Pan = 0.0f;  // -1 left to 1 right; it moves mono sound only
    bool Loop = false;
};

/// One clip sounding on one of the mixer's sources, from its construction to its destruction.
class Voice {
public:
    Voice(std::shared_ptr<Mixer> mixer, ALuint source);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    virtual ~Voice();

    /// Call every frame; the first call starts the sound.
    virtual void Update(const VoiceMix& mix) = 0;

    /// The frame of the clip that is being heard.
    virtual int Position() const = 0;

protected:
    void Apply(const VoiceMix& mix) const;
    ALint Query(ALenum property) const;
    void Silence() const;

    std::shared_ptr<Mixer> _mixer;
    ALuint _source;
};

/// Plays a clip that is decoded whole.
class BufferedVoice final : public Voice {
public:
    BufferedVoice(std::shared_ptr<Mixer> mixer, ALuint source, std::shared_ptr<MixerBuffer> buffer, int startFrame);
    ~BufferedVoice() override { Silence(); }

    void Update(const VoiceMix& mix) override;
    int Position() const override;

private:
    std::shared_ptr<MixerBuffer> _buffer;
};

/// Decodes a long clip a little ahead of what is heard.
class StreamedVoice final : public Voice {
public:
    StreamedVoice(std::shared_ptr<Mixer> mixer, ALuint source, std::shared_ptr<const AudioClip> clip, int channels,
                  int startFrame);
    ~StreamedVoice() override { Silence(); }

    void Update(const VoiceMix& mix) override;
    int Position() const override;

private:
    void RetirePlayedChunks();
    bool QueueChunk(bool loop);

    std::shared_ptr<const AudioClip> _clip;
    VorbisDecoder _decoder;
    int _channels;
    std::int64_t _queueStartFrame;  // counts on through loops
    std::deque<std::unique_ptr<MixerBuffer>> _queued;
    std::vector<std::unique_ptr<MixerBuffer>> _spare;
    std::vector<std::int16_t> _chunk;
};

}  // namespace Platform
