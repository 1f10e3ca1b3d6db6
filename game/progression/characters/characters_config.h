#pragma once

#include <vector>

#include "game/progression/characters/character_data.h"

namespace Ravelmark::Gameplay {

/// The roster, a settings asset. Its rows stay where they are until the game quits.
class CharactersConfig {
public:
    static constexpr std::string_view ResourcesPath = "Config";
    static constexpr std::string_view FileName = "CharactersConfig";

    static void Describe(Platform::Fields<CharactersConfig>& fields) {
        fields.Optional("_units", &CharactersConfig::_units);
    }

    static const CharactersConfig& Instance();

    static const std::vector<CharacterData>& UnitsList() { return Instance()._units; }

    /// The first row of that type; null when there is none.
    static const CharacterData* GetByType(CharacterTypes type);

private:
    std::vector<CharacterData> _units;
};

}  // namespace Ravelmark::Gameplay
