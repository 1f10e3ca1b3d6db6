#pragma once

#include <cstdint>
#include <memory>
#include <span>

struct stb_vorbis;

namespace Platform {

/// Decodes an Ogg Vorbis file held in memory. A frame is one sample of every channel.
class VorbisDecoder {
public:
    /// The bytes must outlive the decoder. Throws std::runtime_error when they are not mono or stereo Vorbis.
    explicit VorbisDecoder(std::span<const std::uint8_t> bytes);

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int FrameCount() const;

    void Seek(int frame);

    /// Fills `samples`, interleaved as `channels` (stereo is mixed down for 1). Gives the samples written; fewer than
    /// asked for means that the file has ended.
    std::size_t Read(std::span<std::int16_t> samples, int channels);

private:
    struct Closer {
        void operator()(stb_vorbis* stream) const;
    };

    std::unique_ptr<stb_vorbis, Closer> _stream;
    int _channels = 0;
    int _sampleRate = 0;
};

}  // namespace Platform
