#pragma once

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"

namespace Ravelmark::Gameplay {

/// Sounds are optional parts of a template.
inline void PlayIfSet(const Platform::Ref<Platform::AudioSource>& source) {
    if (source) source->Play();
}

/// An empty list is silence.
inline void PlayAnyOf(const std::vector<Platform::Asset<Platform::AudioClip>>& clips, Platform::AudioSource& source) {
    if (clips.empty()) return;
    source.SetClip(Platform::Random::Pick(clips));
    source.Play();
}

}  // namespace Ravelmark::Gameplay
