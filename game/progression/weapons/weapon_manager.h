#pragma once

#include "game/progression/storage/save_format.h"
#include "game/progression/weapons/weapon_config.h"
#include "platform/core/global.h"

/// Which weapons the player owns, at which levels, and which one is equipped. Charging coins is the caller's part.
/// A type without a row in the table is never owned, and asking for its numbers throws `std::out_of_range`.
class WeaponManager {
public:
    using WeaponData = Ravelmark::Gameplay::WeaponData;

    static constexpr std::string_view SelectedWeaponKey = "SelectedWeapon";

    static void Load();
    static void Save();

    static WeaponType Current() { return *_current; }
    static void SetCurrent(WeaponType type);
    static int CurrentLevel();

    /// A copy that does not follow later upgrades.
    static WeaponData CurrentData() { return {Current(), CurrentLevel()}; }

    /// Saved records without a row are in here too, so that they stay in the file.
    static const WeaponRecords& List() { return *_list; }
    static void SetList(WeaponRecords records) { *_list = std::move(records); }

    /// The record itself, which follows upgrades; null when there is none.
    static const WeaponData* GetData(WeaponType type);

    static bool IsBought(WeaponType type);

    /// Owned, or within reach of the global level.
    static bool IsUnlocked(WeaponType type);
    static std::string GetStatus(WeaponType type) { return IsBought(type) ? "Unlocked" : "Locked"; }

    static Ravelmark::Gameplay::WeaponCharacteristics CalculateCharacteristics(WeaponType type, int currentLevel);
    static float GetDamageForLevel(WeaponType type, int level);

    /// In coins, from that level to the next.
    static int GetUpgradeCost(WeaponType type, int currentLevel);

    /// Neither checks what is owned.
    static void Buy(WeaponType type) { StoreLevel(type, 1); }
    static void Upgrade(WeaponType type);

private:
    static int LevelOf(WeaponType type);
    static void StoreLevel(WeaponType type, int level);

    static inline Platform::Global<WeaponType> _current;
    static inline Platform::Global<WeaponRecords> _list;
};
