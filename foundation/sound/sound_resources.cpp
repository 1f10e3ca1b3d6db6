#include "foundation/sound/sound_resources.h"

#include "platform/core/global.h"

namespace Quorvane {

using namespace Platform;

namespace {
Global<Asset<SoundResources>> instance;
}

SoundResources& SoundResources::Instance() {
    if (!*instance)
        *instance = Resources::LoadOrCreate<SoundResources>("Sounds", Log::Level::Info, "Created new Sounds");
    return **instance;
}

void SoundResources::AutoInit() {
    SoundResources& table = Instance();
    table._soundByName.clear();
    for (const SoundClip& row : table.SoundsList) {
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
