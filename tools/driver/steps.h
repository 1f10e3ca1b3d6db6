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

}  // namespace Drive
