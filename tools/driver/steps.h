#pragma once

#include "tools/driver/script.h"

namespace Drive {

/// wait, pref, stats
void AddCoreSteps(Vocabulary& steps);

/// screenshot
void AddDrawingSteps(Vocabulary& steps);

}  // namespace Drive
