#include "game/progression/characters/characters_config.h"

#include "platform/core/global.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

namespace {
Global<Asset<CharactersConfig>> instance;
}

const CharactersConfig& CharactersConfig::Instance() {
    if (!*instance) {
        *instance = Resources::LoadOrCreate<CharactersConfig>(fmt::format("{}/{}", ResourcesPath, FileName),
                                                              Log::Level::Error, "Created new CharactersConfig");
    }
    return **instance;
}

const CharacterData* CharactersConfig::GetByType(CharacterTypes type) {
    const auto row = std::ranges::find(UnitsList(), type, &CharacterData::Type);
    return row == UnitsList().end() ? nullptr : &*row;
}

}  // namespace Ravelmark::Gameplay
