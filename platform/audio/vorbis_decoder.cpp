/*
 * Decodes Ogg Vorbis from memory with stb_vorbis, into 16-bit samples. The stream reads the
 * caller's bytes without copying them, so they must outlive the decoder. `Read` goes on from where
 * the last `Read` or `Seek` left off and returns samples, not frames; for a span with room, 0
 * means that nothing more can be decoded.
 */
#include "platform/audio/vorbis_decoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Platform {

void VorbisDecoder::Closer::operator()(stb_vorbis* stream) const { stb_vorbis_close(stream); }

VorbisDecoder::VorbisDecoder(std::span<const std::uint8_t> bytes) {
    int error = 0;
    if (!bytes.empty()) {
        _stream.reset(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &error, nullptr));
    }
    if (!_stream) throw std::runtime_error("not an Ogg Vorbis file");

    const stb_vorbis_info info = stb_vorbis_get_info(_stream.get());
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.sample_rate);
    if (_channels < 1 || _channels > 2 || _sampleRate <= 0) throw std::runtime_error("neither mono nor stereo");
}

int VorbisDecoder::FrameCount() const { return static_cast<int>(stb_vorbis_stream_length_in_samples(_stream.get())); }

void VorbisDecoder::Seek(int frame) {
    // A frame that the library cannot reach falls back to the start.
    if (frame <= 0 || !stb_vorbis_seek(_stream.get(), static_cast<unsigned>(frame))) {
        stb_vorbis_seek_start(_stream.get());
    }
}

std::size_t VorbisDecoder::Read(std::span<std::int16_t> samples, int channels) {
    const auto decode = [&](std::span<std::int16_t> into) {
        const int frames = stb_vorbis_get_samples_short_interleaved(_stream.get(), _channels, into.data(),
                                                                    static_cast<int>(into.size()));
        return static_cast<std::size_t>(frames);
    };
    if (channels == _channels) return decode(samples) * static_cast<std::size_t>(channels);

    // The library's own mix-down adds the channels, which clips.
    std::array<std::int16_t, 2048> stereo;
    std::size_t written = 0;
    while (written < samples.size()) {
        // Asks for two stereo samples per mono one still wanted: 4,096 take at least four passes,
        // as the array holds 1,024 frames.
        const std::size_t frames =
            decode(std::span(stereo).first(std::min(stereo.size(), 2 * (samples.size() - written))));
        if (frames == 0) break;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // The sum is an `int`, so 30,000 and 20,000 average to 25,000 without overflowing 16
            // bits.
            samples[written++] = static_cast<std::int16_t>((stereo[2 * frame] + stereo[2 * frame + 1]) / 2);
        }
    }
    return written;
}

}  // namespace Platform
