/*
 * Converts experience into levels and announces each accepted change through Updated.
 */
#include "game/gameplay/level/level.h"

#include <array>
#include <stdexcept>
#include <string>

namespace Ravelmark::Gameplay {
namespace {

// Level n runs from entry n - 1 to entry n, so 5 experience is already level 3.
constexpr std::array<int, Level::MaxLevel + 1> Thresholds{0, 2, 5, 9, 14, 20};

}  // namespace

Level::Range Level::GetExperienceRange(int level) {
    if (level < 1 || level > MaxLevel) throw std::runtime_error("There is no level " + std::to_string(level));
    return {Thresholds[level - 1], Thresholds[level]};
}

int Level::GetLevel(int experience) {
    int level = 1;
    while (level < MaxLevel && experience >= Thresholds[level]) ++level;
    return level;
}

void Level::SetExperience(int experience) {
    // Experience is frozen at the top level, and Updated is not raised.
    if (IsLevelMax()) return;
    _experience = experience;
    // Read before _value changes, while NextProgress is read after it.
    const float progress = CurrentProgress();
    const bool isNewLevel = GetLevel(experience) > _value;
    if (isNewLevel) _value = GetLevel(experience);

    Updated.Raise({.IsMaxLevel = IsLevelMax(),
                   .IsNewLevel = isNewLevel,
                   .CurrentProgress = progress,
                   .NextProgress = CurrentProgress(),
                   .Level = _value});
}

}  // namespace Ravelmark::Gameplay
