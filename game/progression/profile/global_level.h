#pragma once

#include "platform/core/event.h"
#include "platform/core/global.h"

namespace Ravelmark::Gameplay::Meta {

namespace GlobalLevelsConfig {
inline constexpr int BaseXP = 20;            // for a kill, times the player's in-match level
inline constexpr int BaseLevelUpXP = 100;    // ends level 1
inline constexpr int LevelUpXpModifier = 2;  // by which each level's upper bound grows
inline constexpr int MaxLevel = 20;
}  // namespace GlobalLevelsConfig

struct GlobalLevelEventArgs {
    bool IsNewLevel = false;
    float CurrentProgress = 0.0f;  // in the range of the level before the change: above 1 after a level-up
    float NextProgress = 0.0f;     // in the range of `Level`
    int Level = 0;
};

/// The account's level, from the experience of all its matches.
class GlobalLevel {
public:
    struct Range {
        int Min;
        int Max;  // excluded

        bool operator==(const Range&) const = default;
    };

    /// Raised whenever the experience is set.
    static inline Platform::Global<Platform::Event<const GlobalLevelEventArgs&>> Updated;

    static void Init();

    static int Experience() { return *_experience; }
    static void SetExperience(int experience);

    /// Stops at the largest integer.
    static void AddExperience(int gained);

    /// Grants the experience for one kill, and returns it.
    static int OnBattleXpGained(int battleLevel);

    /// From 1 to 20; 0 before `Init`.
    static int Value() { return *_value; }
    static void SetValue(int level) { *_value = level; }

    static int GetLevel(int experience);
    static Range GetExperienceRange(int level);
    static Range ExperienceRange() { return GetExperienceRange(Value()); }

    /// Through the current level, from 0 to 1; beyond 1 at the far end of the last.
    static float CurrentProgress();

private:
    static inline Platform::Global<int> _experience;
    static inline Platform::Global<int> _value;
};

}  // namespace Ravelmark::Gameplay::Meta
