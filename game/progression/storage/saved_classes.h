#pragma once

#include <vector>

#include "game/progression/storage/nrbf.h"

namespace SaveFormat {

/// The classes that make up a stored dictionary whose keys are an enumeration.
struct DictionaryClasses {
    /// A null `valueType` means 32-bit integers.
    DictionaryClasses(const Nrbf::Class& keyType, const Nrbf::Class* valueType);
    DictionaryClasses(const DictionaryClasses&) = delete;

    const Nrbf::Class& Key;
    Nrbf::Class Comparer;
    Nrbf::Class PortableComparer;  // what some runtimes write in place of `Comparer`
    Nrbf::Class Entry;
    Nrbf::Class Dictionary;
};

/// Every class that a data file may hold, under its stored name. These names and members are the file format.
struct SavedClasses {
    static const SavedClasses& Get();

    SavedClasses();
    SavedClasses(const SavedClasses&) = delete;

    std::vector<const Nrbf::Class*> All() const;

    Nrbf::Class CharacterType;
    Nrbf::Class WeaponType;
    Nrbf::Class LootType;
    Nrbf::Class WeaponData;
    DictionaryClasses Characters;
    DictionaryClasses Weapons;

    Nrbf::Class Loot;
    Nrbf::Class LootList;
    Nrbf::Class Reward;
    Nrbf::Class RewardList;
    Nrbf::Class CoinsReward;
    Nrbf::Class ChestReward;
    Nrbf::Class WeaponReward;
    Nrbf::Class CharacterReward;
    Nrbf::Class BattleModeReward;
};

}  // namespace SaveFormat
