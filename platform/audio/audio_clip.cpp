/*
 * Loads a clip by resource path and keeps its compressed bytes; a temporary decoder supplies the
 * format and length, and playback later decodes from the same bytes.
 */
#include "platform/audio/audio_clip.h"

#include "platform/audio/vorbis_decoder.h"

namespace Platform {

Asset<AudioClip> AudioClip::Load(std::string_view path) {
    std::optional<std::string> bytes = Resources::ReadFile(std::string(path) + ".ogg");
    if (!bytes) return nullptr;
    return std::make_shared<AudioClip>(std::string(path.substr(path.rfind('/') + 1)), std::move(*bytes),
                                       path.starts_with("Audio/Music/"));
}

AudioClip::AudioClip(std::string name, std::string bytes, bool isStreamed)
    : _name(std::move(name)), _bytes(std::move(bytes)), _isStreamed(isStreamed) {
    const VorbisDecoder decoder(Bytes());
    _channels = decoder.Channels();
    _sampleRate = decoder.SampleRate();
    _frameCount = decoder.FrameCount();
    // Playback takes positions modulo the frame count or clamps them to the last frame, so zero
    // must not get through.
    if (_frameCount <= 0) throw std::runtime_error("the sound is empty or cut short");
}

}  // namespace Platform
