/*
 * Fetches the roster from the settings asset "Config/CharactersConfig" and searches it row by row.
 */
#include "game/progression/characters/characters_config.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

const CharactersConfig& CharactersConfig::Instance() {
    static const std::string path = fmt::format("{}/{}", ResourcesPath, FileName);
    return Resources::Settings<CharactersConfig>(path, Log::Level::Error, "Created new CharactersConfig");
}

const CharacterData* CharactersConfig::GetByType(CharacterTypes type) {
    const auto row = std::ranges::find(UnitsList(), type, &CharacterData::Type);
    // Points at the row itself, not at a copy; UnitData keeps such a pointer as its base data.
    return row == UnitsList().end() ? nullptr : &*row;
}

}  // namespace Ravelmark::Gameplay
