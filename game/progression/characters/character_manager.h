#pragma once

#include "game/progression/characters/unit_data.h"
#include "game/progression/storage/save_format.h"
#include "platform/core/event.h"
#include "platform/core/global.h"

/// Which characters the player owns, at which levels, and which one is equipped. Charging coins is the caller's part.
/// A type without a row in the roster is never owned, and asking for its data throws `std::out_of_range`.
class CharacterManager {
public:
    static constexpr std::string_view SelectedCharacterKey = "SelectedCharacter";

    /// Raised when another character is equipped.
    static inline Platform::Global<Platform::Event<const UnitData&>> CharacterChanged;

    static void LoadData();

    static CharacterTypes CurrentCharacter() { return *_selectedUnit; }
    static void SetCurrentCharacter(CharacterTypes type);
    static UnitData CurrentCharacterData() { return GetCharacterData(CurrentCharacter()); }

    static UnitData GetCharacterData(CharacterTypes type);
    static const CharacterLevels& CharactersLevel() { return *_charactersLevel; }

    /// 0 also for a character that is not owned.
    static int GetCharacterLevel(CharacterTypes type);

    static bool IsCharacterBought(CharacterTypes type);

    /// Owned, or within reach of the global level.
    static bool IsCharacterUnlocked(CharacterTypes type);
    static std::string GetStatus(CharacterTypes type) { return IsCharacterBought(type) ? "Unlocked" : "Locked"; }

    /// False when it is owned already.
    static bool BuyCharacter(CharacterTypes type);

    /// False when it is not owned.
    static bool UpgradeCharacter(CharacterTypes type);

private:
    static void StoreLevel(CharacterTypes type, int level);

    static inline Platform::Global<CharacterTypes> _selectedUnit;
    static inline Platform::Global<CharacterLevels> _charactersLevel;
};
