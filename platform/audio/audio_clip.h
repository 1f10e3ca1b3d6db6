#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/resources/fields.h"

namespace Platform {

/// An Ogg Vorbis sound, mono or stereo. Those under "Audio/Music/" are streamed; the others are decoded whole when
/// they are first heard.
class AudioClip {
public:
    static Asset<AudioClip> Load(std::string_view path);

    /// Throws when the bytes hold no sound.
    AudioClip(std::string name, std::string bytes, bool isStreamed);

    /// The file's name without folder or extension.
    const std::string& Name() const { return _name; }

    /// In seconds.
    float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    int FrameCount() const { return _frameCount; }
    bool IsStreamed() const { return _isStreamed; }

    std::span<const std::uint8_t> Bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(_bytes.data()), _bytes.size()};
    }

private:
    std::string _name;
    std::string _bytes;
    bool _isStreamed;
    int _channels = 0;
    int _sampleRate = 0;
    int _frameCount = 0;
};

}  // namespace Platform
