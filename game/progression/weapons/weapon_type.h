#pragma once

#include <cstdint>

/// The numbers are stored in the data files and the preferences.
enum class WeaponType : std::int32_t {
    None = 0,
    AncientWarrior_01 = 1,
    Wep_Sword_14 = 2,
    DarkElf_01 = 3,
    Goblin_Club_01 = 4,
    Ornate_Sword_01 = 5,
    Wep_Sword_17 = 6,
    Wep_Axe_01 = 7,
    Wep_Crystal_Axe_01 = 8,
    BarbarianGiant_01 = 9,
};
