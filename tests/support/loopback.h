#pragma once

#include <complex>

#include "platform/audio/audio.h"
#include "tests/support/test_engine.h"

/// What the mixer really put out. The fixtures under Audio/ are sine tones of the two pitches below.
class Recording {
public:
    static constexpr double LowPitch = 440.0;
    static constexpr double HighPitch = 1320.0;
    enum Channel { Left, Right };

    /// Runs the engine, which must have `AudioOutput::Loopback`, and keeps what it mixes meanwhile.
    Recording(TestEngine& engine, TestEngine::Duration duration) {
        Platform::AudioMixer::TakeLoopbackSamples();
        engine.Run(duration);
        _samples = Platform::AudioMixer::TakeLoopbackSamples();
    }

    double Low(Channel channel = Left) const { return Level(LowPitch, channel); }
    double High(Channel channel = Left) const { return Level(HighPitch, channel); }

    bool IsSilent() const {
        return std::ranges::all_of(_samples, [](float sample) { return std::abs(sample) < 1e-4f; });
    }

private:
    /// 1 for a stereo fixture at full volume throughout. A gap in the tone breaks its phase and shows as less.
    double Level(double pitch, Channel channel) const {
        constexpr double FixtureAmplitude = 0.4;
        const std::size_t frames = _samples.size() / 2;
        std::complex<double> sum;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            const double phase = 2.0 * std::numbers::pi * pitch * frame / Platform::AudioMixer::LoopbackRate;
            sum += std::polar(1.0, phase) * double{_samples[2 * frame + channel]};
        }
        return 2.0 * std::abs(sum) / frames / FixtureAmplitude;
    }

    std::vector<float> _samples;
};
