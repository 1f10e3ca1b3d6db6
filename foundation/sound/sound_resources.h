#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/resources/spare_asset.h"

/// In data, its name.
struct SoundGroup {
    static SoundGroup FromData(const Platform::Data& data) { return {data.AsString()}; }

    std::string Name;
};

namespace Quorvane {

struct SoundClip {
    static void Describe(Platform::Fields<SoundClip>& fields) {
        fields.Required("Id", &SoundClip::Id);
        fields.Optional("Group", &SoundClip::Group);
        fields.Required("Clip", &SoundClip::Clip);
    }

    SoundGroup Group;
    Platform::SpareAsset<Platform::AudioClip> Clip;
    std::int32_t Id = 0;
};

/// The sound table, "Sounds": the game's clips by id.
class SoundResources {
public:
    static void Describe(Platform::Fields<SoundResources>& fields) {
        fields.Optional("Groups", &SoundResources::Groups);
        fields.Optional("SoundsList", &SoundResources::SoundsList);
    }

    static SoundResources& Instance();

    /// Start-up hook, after the first scene has loaded: indexes the table. The first row with an id wins.
    static void AutoInit();
    static void Init() {}

    /// Null for an id that the table lacks.
    static Platform::Asset<Platform::AudioClip> Get(std::int32_t soundId);

    std::vector<SoundGroup> Groups;
    std::vector<SoundClip> SoundsList;

private:
    std::map<std::int32_t, SoundClip> _soundByName;
};

}  // namespace Quorvane
