#pragma once

#include "platform/core/global.h"

namespace Ravelmark::Gameplay {

/// The names reach analytics.
enum class BattleMode { None, Korrodan, BattleVestimor };

/// The mode that the player chose last; `None` until then.
inline Platform::Global<BattleMode> CurrentBattleMode;

}  // namespace Ravelmark::Gameplay
