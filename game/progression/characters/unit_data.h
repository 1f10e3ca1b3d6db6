#pragma once

#include <string>

#include "game/progression/characters/character_data.h"

/// A character at an upgrade level: a copy that does not follow later upgrades.
struct UnitData {
    /// `data` is a row of the roster.
    UnitData(const CharacterData& data, int level, std::string name);

    int NextLevelHealth() const;
    float NextLevelSpeed() const;

    /// In coins, to the next level.
    int UpgradeCost() const;

    int Health;
    float Speed;
    int CurrentLevel;
    const CharacterData* BaseData;
    std::string Name;
};
