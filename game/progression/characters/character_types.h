#pragma once

#include <cstdint>

/// The numbers are stored in the data files and the preferences.
enum class CharacterTypes : std::int32_t {
    DarkElf = 0,
    AncientWarrior = 1,
    Witch = 2,
    Mystic = 3,
    SpiritDemon = 4,
    Baird = 5,
};
