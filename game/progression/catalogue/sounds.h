/*
 * Resolves named sounds to audio clips. An enumerator holds a row id, a getter passes it to Get,
 * and Get asks SoundResources for the clip. The getters are functions and not constants, so the
 * lookup waits for the call and the table need not be ready at program start.
 */
#pragma once

#include <cstdint>

#include "foundation/sound/sound_resources.h"

/// The ids of the rows in the sound table.
enum class SoundsNames : std::int32_t {
    // The values are keys into the table, not positions: they are neither ordered nor contiguous,
    // and some are negative, so an entry must keep its number when it is moved or renamed.
    mainMenu = 1462487530,
    Aggression = -1146704480,
    OrcChase = -1347482789,
    Paranoia = -525460772,
    OrchestraBattleFight = 1297520067,
    Dead = 1949360694,
    Resurrection = 128222084,
    HeavySwordSwing1 = -155944129,
    HeavySwordSwing2 = -1039840880,
    HeavySwordSwing6 = -82085795,
    Club_Swing = 384103558,
    CharacterUpgrade = -1533766941,
    ButtonClick = 1940919943,
    CoinsBuy = -144830085,
    AddCoins = 1285271853,
    GemsBuy = 384290881,
    AddGems = -347088694,
    ChestCoinsOpening = 1751012317,
    Window_app = -1818304072,
    Windowp_desapp = 434573358,
    Select = -786940723,
    Increase = -446995202,
};

// The grouping is not passed to Get; a clip is found by its id alone.
enum class SoundGroups { MainTheme = 0, BattleTheme = 1, Unit = 2, UI = 3, Effects = 4 };

/// The game's clips by name. Each is null when the sound table lacks it.
namespace Sounds {

using Clip = Platform::Asset<Platform::AudioClip>;

// The cast keeps negative ids intact, as the enum has the same underlying type. Nothing is stored
// here, so each call looks the clip up again.
inline Clip Get(SoundsNames name) { return Quorvane::SoundResources::Get(static_cast<std::int32_t>(name)); }

namespace MainTheme {
inline Clip mainMenu() { return Get(SoundsNames::mainMenu); }
}  // namespace MainTheme

namespace BattleTheme {
inline Clip Aggression() { return Get(SoundsNames::Aggression); }
inline Clip OrcChase() { return Get(SoundsNames::OrcChase); }
inline Clip Paranoia() { return Get(SoundsNames::Paranoia); }
inline Clip OrchestraBattleFight() { return Get(SoundsNames::OrchestraBattleFight); }
}  // namespace BattleTheme

namespace Unit {
inline Clip Dead() { return Get(SoundsNames::Dead); }
inline Clip Resurrection() { return Get(SoundsNames::Resurrection); }
inline Clip HeavySwordSwing1() { return Get(SoundsNames::HeavySwordSwing1); }
inline Clip HeavySwordSwing2() { return Get(SoundsNames::HeavySwordSwing2); }
inline Clip HeavySwordSwing6() { return Get(SoundsNames::HeavySwordSwing6); }
inline Clip Club_Swing() { return Get(SoundsNames::Club_Swing); }
inline Clip CharacterUpgrade() { return Get(SoundsNames::CharacterUpgrade); }
}  // namespace Unit

namespace UI {
inline Clip ButtonClick() { return Get(SoundsNames::ButtonClick); }
inline Clip CoinsBuy() { return Get(SoundsNames::CoinsBuy); }
inline Clip AddCoins() { return Get(SoundsNames::AddCoins); }
inline Clip GemsBuy() { return Get(SoundsNames::GemsBuy); }
inline Clip AddGems() { return Get(SoundsNames::AddGems); }
inline Clip ChestCoinsOpening() { return Get(SoundsNames::ChestCoinsOpening); }
inline Clip Window_app() { return Get(SoundsNames::Window_app); }
inline Clip Windowp_desapp() { return Get(SoundsNames::Windowp_desapp); }
inline Clip Select() { return Get(SoundsNames::Select); }
}  // namespace UI

namespace Effects {
// Inside Sounds, plain Effects means this namespace and not the global Effects with the effect
// names.
inline Clip Increase() { return Get(SoundsNames::Increase); }
}  // namespace Effects

}  // namespace Sounds
