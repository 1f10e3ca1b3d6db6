#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"

/// The settings asset with the variants of the weapons' sounds: "attack" for a hit, "backswing" for the swing.
struct SoundsConfig {
    using Clips = std::vector<Platform::Asset<Platform::AudioClip>>;

    static void Describe(Platform::Fields<SoundsConfig>& fields);
    static const SoundsConfig& Instance();

    Clips SwordAttack;
    Clips SwordBackswing;
    Clips ClubsAttack;
    Clips ClubsBackswing;
};
