#pragma once

#include <vector>

namespace Platform {

class Registry;

/// The mixer as a whole.
namespace AudioMixer {

inline constexpr int LoopbackRate = 44100;

/// With `AudioOutput::Loopback`: what was mixed since the last call, as interleaved stereo.
std::vector<float> TakeLoopbackSamples();

int VoicesInUse();

}  // namespace AudioMixer

void RegisterAudio(Registry& registry);

}  // namespace Platform
