/*
 * Keeps the player's weapon records and the equipped weapon in memory, and writes them to a data
 * file and a preference. `Load` has to run first: it merges the saved levels with the weapon
 * table. Buying and upgrading both go through `StoreLevel`, which rebuilds the record and saves
 * the list, while changing the equipped weapon writes only the preference.
 */
#include "game/progression/weapons/weapon_manager.h"

#include "game/progression/profile/global_level.h"
#include "game/progression/saturating.h"
#include "game/progression/storage/storage.h"
#include "platform/storage/preferences.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

namespace {

constexpr WeaponType DefaultWeapon = WeaponType::AncientWarrior_01;
constexpr double UpgradeCostSharePerLevel = 0.1;

std::string FilePath() { return Storage::DataFilePath("/WeaponData"); }

const WeaponInfo& RowOf(WeaponType type) {
    const WeaponInfo* row = WeaponConfig::GetByType(type);
    if (!row) throw std::out_of_range("The weapon table has no " + EnumName(type));
    return *row;
}

bool IsFreeFromTheStart(const WeaponInfo& row) { return row.UnlockLevel <= 0 && row.UnlockCost < 1; }

}  // namespace

void WeaponManager::Load() {
    // A stored number whose weapon has no row falls back to the default in memory; the preference
    // itself is not rewritten here.
    const auto stored =
        static_cast<WeaponType>(Preferences::GetInt(SelectedWeaponKey, static_cast<int>(DefaultWeapon)));
    *_current = WeaponConfig::GetByType(stored) ? stored : DefaultWeapon;

    *_list = Storage::Load<WeaponRecords>(FilePath()).value_or(WeaponRecords());
    // The file holds only levels, so the row and the characteristics are filled in again from the
    // table. A saved level, even 0, wins over the free start. Records without a row are not
    // visited and stay as loaded.
    for (const WeaponInfo& row : WeaponConfig::List()) {
        const WeaponData* saved = _list->Find(row.Type);
        const int level = saved ? saved->CurrentLevel : IsFreeFromTheStart(row) ? 1 : 0;
        (*_list)[row.Type] = WeaponData(row.Type, level);
    }
}

void WeaponManager::Save() { Storage::Save(*_list, FilePath()); }

void WeaponManager::SetCurrent(WeaponType type) {
    if (std::exchange(*_current, type) != type) Preferences::SetInt(SelectedWeaponKey, static_cast<int>(type));
}

int WeaponManager::CurrentLevel() { return LevelOf(Current()); }

const WeaponData* WeaponManager::GetData(WeaponType type) {
    // Hides a saved record whose type has no row, so that its level counts as 0.
    return WeaponConfig::GetByType(type) ? _list->Find(type) : nullptr;
}

bool WeaponManager::IsBought(WeaponType type) { return LevelOf(type) > 0; }

bool WeaponManager::IsUnlocked(WeaponType type) {
    const WeaponInfo* row = WeaponConfig::GetByType(type);
    return (row && Meta::GlobalLevel::Value() >= row->UnlockLevel) || IsBought(type);
}

WeaponCharacteristics WeaponManager::CalculateCharacteristics(WeaponType type, int currentLevel) {
    return {Damage(GetDamageForLevel(type, currentLevel)), RowOf(type).Characteristics.Speed};
}

float WeaponManager::GetDamageForLevel(WeaponType type, int level) {
    // Level 1 adds 0, level 2 adds 2 and level 3 adds 3 * 2 = 6. The 1.0 makes the product a
    // `double`, so a high level can't overflow an `int`.
    return RowOf(type).Characteristics.Damage.Value + static_cast<float>(level * (level - 1.0));
}

int WeaponManager::GetUpgradeCost(WeaponType type, int currentLevel) {
    const int baseCost = RowOf(type).BaseCost;
    // The share would make the first purchase free, so level 0 costs the full base. With a base of
    // 250, level 3 costs 250 * 0.1 * 3 = 75.
    return currentLevel == 0 ? baseCost : Saturating::Truncate(baseCost * UpgradeCostSharePerLevel * currentLevel);
}

void WeaponManager::Upgrade(WeaponType type) { StoreLevel(type, Saturating::Add(LevelOf(type), 1)); }

int WeaponManager::LevelOf(WeaponType type) {
    const WeaponData* record = GetData(type);
    return record ? record->CurrentLevel : 0;
}

// For a type without a row the constructor throws before `[]` runs, since the right side of an
// assignment is evaluated first. Neither the list nor the file changes then.
void WeaponManager::StoreLevel(WeaponType type, int level) {
    (*_list)[type] = WeaponData(type, level);
    Save();
}
