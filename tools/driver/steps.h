#pragma once

#include "tools/driver/script.h"

namespace Drive {

/// wait, pref, stats
void AddCoreSteps(Vocabulary& steps);

}  // namespace Drive
