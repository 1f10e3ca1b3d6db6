#pragma once

#include "tools/driver/script.h"

namespace Drive {

/// wait, pref, stats
void AddCoreSteps(Vocabulary& steps);

/// screenshot
void AddDrawingSteps(Vocabulary& steps);

/// touch, key, type, ad
void AddDeviceSteps(Vocabulary& steps);

/// until, tap, texts
void AddUiSteps(Vocabulary& steps);

/// units
void AddMatchSteps(Vocabulary& steps);

/// Gives an arena that has loaded, and not yet started its match, that many spawn points. Call it early in each frame.
void ReplaceSpawnPoints(int count);

void AddAutoplayStep(Vocabulary& steps);
void AddMonkeyStep(Vocabulary& steps);

}  // namespace Drive
