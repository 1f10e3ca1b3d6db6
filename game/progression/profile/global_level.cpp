/*
 * Derives the account level from the total experience, which is the only value stored. Gains pass
 * through SetExperience, which recomputes the level, saves the experience and raises Updated. Init
 * takes the same path with the stored number, so the first call reports a new level, up from 0.
 */
#include "game/progression/profile/global_level.h"

#include <cmath>

#include "game/progression/saturating.h"
#include "platform/storage/preferences.h"

namespace Ravelmark::Gameplay::Meta {

using namespace GlobalLevelsConfig;

namespace {

constexpr std::string_view ExperienceKey = "GlobalExperience";

// The bound doubles with each level: level 1 ends at 100, level 2 at 200, level 3 at 400.
int ExperienceThatEnds(int level) { return Saturating::Narrow(BaseLevelUpXP * std::pow(LevelUpXpModifier, level - 1)); }

}  // namespace

void GlobalLevel::Init() { SetExperience(Platform::Preferences::GetInt(ExperienceKey)); }

void GlobalLevel::SetExperience(int experience) {
    *_experience = experience;
    // Taken with the new experience but the old level. Going from 90 to 150 gives 1.5 here, in the
    // range 0 to 100, and 0.5 in the event's second value, in the range 100 to 200.
    const float progressInOldLevel = CurrentProgress();
    const int level = GetLevel(experience);
    const bool isNewLevel = std::exchange(*_value, level) != level;

    // Stored first, so that what a listener adds or throws cannot undo it.
    Platform::Preferences::SetInt(ExperienceKey, experience);
    Updated->Raise({isNewLevel, progressInOldLevel, CurrentProgress(), level});
}

void GlobalLevel::AddExperience(int gained) { SetExperience(Saturating::Add(Experience(), gained)); }

int GlobalLevel::OnBattleXpGained(int battleLevel) {
    const int gained = Saturating::Multiply(battleLevel, BaseXP);
    AddExperience(gained);
    return gained;
}

int GlobalLevel::GetLevel(int experience) {
    int level = 1;
    while (level < MaxLevel && experience >= ExperienceThatEnds(level)) ++level;
    return level;
}

GlobalLevel::Range GlobalLevel::GetExperienceRange(int level) {
    // Level 1 starts at 0, where the formula would give 50. This also covers the value 0 that
    // holds before Init.
    if (level < 2) return {0, BaseLevelUpXP};
    return {ExperienceThatEnds(level - 1), ExperienceThatEnds(level)};
}

float GlobalLevel::CurrentProgress() {
    const auto [min, max] = ExperienceRange();
    return static_cast<float>(Saturating::Subtract(Experience(), min)) / static_cast<float>(max - min);
}

}  // namespace Ravelmark::Gameplay::Meta
