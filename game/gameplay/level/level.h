#pragma once

#include "platform/core/event.h"

namespace Ravelmark::Gameplay {

class Unit;

struct LevelEventArgs {
    Platform::Ref<Unit> Owner;
    bool IsMaxLevel = false;
    bool IsNewLevel = false;
    float CurrentProgress = 0.0f;  // through the level before the change: 1 when that is completed
    float NextProgress = 0.0f;     // through the level after it
    int Level = 0;
};

/// A unit's level within one match. It only grows.
class Level {
public:
    static constexpr int MaxLevel = 5;

    /// From `min` up to, but without, `max`.
    struct Range {
        float ProgressOf(int experience) const { return float(experience - min) / float(max - min); }

        int min;
        int max;
    };

    Platform::Event<const LevelEventArgs&> Updated;

    /// Throws for a level outside 1 to 5.
    static Range GetExperienceRange(int level);
    static int GetLevel(int experience);

    int Value() const { return _value; }
    bool IsLevelMax() const { return _value == MaxLevel; }
    Range ExperienceRange() const { return GetExperienceRange(_value); }
    float CurrentProgress() const { return ExperienceRange().ProgressOf(_experience); }

    int Experience() const { return _experience; }
    /// Ignored at the highest level.
    void SetExperience(int experience);

private:
    int _experience = 0;
    int _value = 1;
};

}  // namespace Ravelmark::Gameplay
