/*
 * Finds sound clips by id through an index built from SoundsList; until AutoInit() has run, the
 * index is empty and Get() answers null.
 */
#include "foundation/sound/sound_resources.h"

namespace Quorvane {

using namespace Platform;

SoundResources& SoundResources::Instance() {
    return Resources::Settings<SoundResources>("Sounds", Log::Level::Info, "Created new Sounds");
}

void SoundResources::AutoInit() {
    SoundResources& table = Instance();
    // Lets a second run rebuild the index without reporting every row as a duplicate.
    table._soundByName.clear();
    for (const SoundClip& row : table.SoundsList) {
        // Ids 1, 2, 1 give two entries and one error.
        if (!table._soundByName.emplace(row.Id, row).second) {
            Log::Error("[Sounds] Звук {}уже присутствует.", row.Clip ? row.Clip->Name() : "");
        }
    }
}

Asset<AudioClip> SoundResources::Get(std::int32_t soundId) {
    const auto& rows = Instance()._soundByName;
    const auto row = rows.find(soundId);
    if (row == rows.end()) return nullptr;
    return row->second.Clip;
}

}  // namespace Quorvane
