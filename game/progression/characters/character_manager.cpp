/*
 * Keeps the equipped character in the preferences and the levels of the owned ones in a data file,
 * both mirrored in memory by LoadData, which has to run first. Owning a character means having an
 * entry of level 0 or more and a roster row; buying, upgrading and unlocking all build on that
 * test. Purchases and upgrades are saved through StoreLevel.
 */
#include "game/progression/characters/character_manager.h"

#include "game/progression/characters/characters_config.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/saturating.h"
#include "game/progression/storage/storage.h"
#include "platform/storage/preferences.h"

using namespace Platform;
using Ravelmark::Gameplay::CharactersConfig;
using Ravelmark::Gameplay::Meta::GlobalLevel;

namespace {

constexpr CharacterTypes DefaultCharacter = CharacterTypes::DarkElf;

std::string FilePath() { return Storage::DataFilePath("/CharactersData"); }

}  // namespace

void CharacterManager::LoadData() {
    const auto stored =
        static_cast<CharacterTypes>(Preferences::GetInt(SelectedCharacterKey, static_cast<int>(DefaultCharacter)));
    *_selectedUnit = CharactersConfig::GetByType(stored) ? stored : DefaultCharacter;
    *_charactersLevel = Storage::Load<CharacterLevels>(FilePath()).value_or(CharacterLevels());
    // The equipped character needs an entry to count as owned. This one stays in memory until
    // StoreLevel next writes the whole map.
    _charactersLevel->TryAdd(*_selectedUnit, 0);
}

void CharacterManager::SetCurrentCharacter(CharacterTypes type) {
    if (type == *_selectedUnit) return;
    // Fetched before anything changes: for a type outside the roster this throws, and the old
    // choice stays.
    const UnitData data = GetCharacterData(type);
    *_selectedUnit = type;
    Preferences::SetInt(SelectedCharacterKey, static_cast<int>(type));
    CharacterChanged->Raise(data);
}

UnitData CharacterManager::GetCharacterData(CharacterTypes type) {
    const CharacterData* row = CharactersConfig::GetByType(type);
    if (!row) throw std::out_of_range("The roster has no character " + EnumName(type));
    return {*row, GetCharacterLevel(type), "Player"};
}

int CharacterManager::GetCharacterLevel(CharacterTypes type) {
    // The ownership test has ruled out a missing entry, so the result of Find can be dereferenced.
    return IsCharacterBought(type) ? *_charactersLevel->Find(type) : 0;
}

bool CharacterManager::IsCharacterBought(CharacterTypes type) {
    const int* level = _charactersLevel->Find(type);
    return level && *level >= 0 && CharactersConfig::GetByType(type);
}

bool CharacterManager::IsCharacterUnlocked(CharacterTypes type) {
    const CharacterData* row = CharactersConfig::GetByType(type);
    // An owned character stays unlocked even when the global level is below its unlock level.
    return (row && GlobalLevel::Value() >= row->UnlockLevel) || IsCharacterBought(type);
}

bool CharacterManager::BuyCharacter(CharacterTypes type) {
    if (IsCharacterBought(type) || !CharactersConfig::GetByType(type)) return false;
    StoreLevel(type, 0);
    return true;
}

bool CharacterManager::UpgradeCharacter(CharacterTypes type) {
    if (!IsCharacterBought(type)) return false;
    // At the largest integer the level stays put. Wrapping round to a negative one would make the
    // character count as not owned.
    StoreLevel(type, Saturating::Add(GetCharacterLevel(type), 1));
    return true;
}

void CharacterManager::StoreLevel(CharacterTypes type, int level) {
    (*_charactersLevel)[type] = level;
    Storage::Save(*_charactersLevel, FilePath());
}
