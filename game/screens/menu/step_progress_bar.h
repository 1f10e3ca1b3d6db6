#pragma once

#include "game/progression/rewards/reward.h"
#include "game/screens/widgets/progress_bar_sr.h"
#include "text/text.h"

/// The global level's experience bar, with a marker at the next reward of its track. It offers the rewards reached.
class StepProgressBar final : public Platform::Component {
public:
    static void Describe(Platform::Fields<StepProgressBar>& fields);

    void Init();

    /// Catches up with the experience. `completed` runs once the rewards that are due have been offered.
    Platform::Task<> UpdateProgress(bool isAnimated, Platform::Action completed);

    /// The same when the global level has outgrown the track, or rewards of an earlier track are still unclaimed.
    Platform::Task<> UpdateForNewLevel(Platform::Action completed);

private:
    void LayOutSteps();
    void UpdateTexts();
    void MoveMarker(int step, bool isAnimated);
    const Platform::Asset<Platform::Sprite>& IconOf(RewardType type) const;

    /// Ends when the reward popup has closed; at once for no rewards.
    Platform::Task<> Offer(RewardList rewards);

    Platform::Ref<ProgressBarSR> _levelProgressBar;
    Platform::Ref<Platform::Transform> _stepItem;  // its local x runs along the bar, from 0
    Platform::Ref<Platform::SpriteRenderer> _rewardIcon;
    Platform::Ref<Quorvane::UI::Text> _levelProgressText;
    Platform::Ref<Quorvane::UI::Text> _levelText;
    Platform::Asset<Platform::Sprite> _coinsSprite;
    Platform::Asset<Platform::Sprite> _chestIcon;
    Platform::Asset<Platform::Sprite> _weaponSprite;
    Platform::Asset<Platform::Sprite> _characterSprite;
    Platform::Asset<Platform::Sprite> _battleModeSprite;
    Platform::Ref<Platform::SpriteRenderer> _background;

    std::vector<float> _stepPositions;  // where each step ends
    int _countSteps = 0;
    int _lastStep = 0;  // the rewards up to here have been offered
};
