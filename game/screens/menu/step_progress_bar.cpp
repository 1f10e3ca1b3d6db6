/*
 * Drives the bar, its texts and the marker from the player's global level and the reward track in
 * RewardController. Init sets them up without animation. Later, UpdateProgress handles progress
 * within the current track, while UpdateForNewLevel first moves to the new track, offers what is
 * waiting and then ends in UpdateProgress. _lastStep is what UpdateProgress compares with the
 * current step to decide whether to offer rewards.
 */
#include "game/screens/menu/step_progress_bar.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "game/progression/profile/global_level.h"
#include "game/progression/rewards/reward_controller.h"
#include "game/screens/menu/menu_navigation.h"
#include "game/screens/rewards/reward_popup.h"
#include "ui/views/base_popup.h"

using namespace Platform;
using namespace Quorvane::UI;
using Ravelmark::Gameplay::Meta::GlobalLevel;

namespace {

constexpr float FillTime = 0.5f;
constexpr float MarkerTime = 0.35f;

}  // namespace

void StepProgressBar::Describe(Fields<StepProgressBar>& fields) {
    fields.Required("_levelProgressBar", &StepProgressBar::_levelProgressBar);
    fields.Required("_stepItem", &StepProgressBar::_stepItem);
    fields.Required("_rewardIcon", &StepProgressBar::_rewardIcon);
    fields.Required("_levelProgressText", &StepProgressBar::_levelProgressText);
    fields.Required("_levelText", &StepProgressBar::_levelText);
    fields.Required("_coinsSprite", &StepProgressBar::_coinsSprite);
    fields.Required("_chestIcon", &StepProgressBar::_chestIcon);
    fields.Required("_weaponSprite", &StepProgressBar::_weaponSprite);
    fields.Required("_characterSprite", &StepProgressBar::_characterSprite);
    fields.Required("_battleModeSprite", &StepProgressBar::_battleModeSprite);
    fields.Optional("_background", &StepProgressBar::_background);
}

void StepProgressBar::Init() {
    // The background is optional and falls back to this object's own renderer. It must be set
    // before LayOutSteps, which reads its width, and the steps must be laid out before MoveMarker
    // uses their positions.
    if (!_background) _background = GetComponent<SpriteRenderer>();
    LayOutSteps();
    _levelProgressBar->SetValue(GlobalLevel::CurrentProgress());
    UpdateTexts();
    MoveMarker(RewardController::CurrentStep(), false);
}

Task<> StepProgressBar::UpdateProgress(bool isAnimated, Action completed) {
    // Read once before the waits, so that the offer and the marker agree on the step even if it
    // changes meanwhile.
    const int step = RewardController::CurrentStep();
    if (isAnimated) {
        co_await _levelProgressBar->SetAnimationValue(GlobalLevel::CurrentProgress(), {}, FillTime);
    } else {
        _levelProgressBar->SetValue(GlobalLevel::CurrentProgress());
    }
    UpdateTexts();

    // If the player has left the page, _lastStep keeps its old value, so the step still counts as
    // new at the next update.
    if (step != _lastStep && co_await MenuNavigation::WaitForIdleMainPage()) {
        // The old step is compared with the track's length and the new one is stored in either
        // case. With a track of 3 rewards, an old step of 5 ends the update here, before the offer
        // and the marker.
        if (std::ssize(RewardController::Current()) < std::exchange(_lastStep, step)) {
            Log::Info("[StepProgressBar] Reward not found!!!");
            if (completed) completed();
            co_return;
        }
        co_await Offer(RewardController::GetListAvailable(step));
    }
    if (completed) completed();
    MoveMarker(step, isAnimated);
}

Task<> StepProgressBar::UpdateForNewLevel(Action completed) {
    // Zero when only unclaimed rewards led here; the track, the layout and _lastStep are then left
    // as they are.
    const int levelsGained = GlobalLevel::Value() - RewardController::CurrentLevel();
    if (levelsGained != 0) {
        RewardController::AdvanceToLevel(GlobalLevel::Value());
        if (RewardController::Current().empty()) Log::Warning("[StepProgressBar] Rewards is null");
        LayOutSteps();
        _lastStep = 0;
    }

    RewardList rewards = RewardController::Pending();
    std::ranges::copy(RewardController::GetListAvailable(RewardController::CurrentStep()), std::back_inserter(rewards));
    if (levelsGained != 0 && !rewards.empty()) {
        Log::Warning("[StepProgressBar] Receiving awards for {} levels. Rewards count: {}", levelsGained,
                     rewards.size());
    }
    co_await Offer(std::move(rewards));
    co_await UpdateProgress(true, std::move(completed));
}

Task<> StepProgressBar::Offer(RewardList rewards) {
    if (rewards.empty()) co_return;

    // Shared by the popup's callback and the wait, so that neither depends on the other's
    // lifetime.
    const auto closed = std::make_shared<bool>(false);
    ViewParam param("reward", std::move(rewards));
    param.Closed = [closed] { *closed = true; };
    PopupManager::Open<RewardPopup>(param);
    co_await WaitUntil([closed] { return *closed; });
}

void StepProgressBar::LayOutSteps() {
    _countSteps = static_cast<int>(RewardController::Current().size());
    _stepPositions.clear();
    for (int step = 1; step <= _countSteps; ++step) {
        // Marks the end of each step: a width of 8 with 4 steps gives 2, 4, 6 and 8. An empty
        // track skips the loop, so nothing is divided by zero.
        _stepPositions.push_back(_background->Size().x * static_cast<float>(step) / static_cast<float>(_countSteps));
    }
}

void StepProgressBar::UpdateTexts() {
    _levelProgressText->SetValue(fmt::format("{}/{}", GlobalLevel::Experience(), GlobalLevel::ExperienceRange().Max));
    _levelText->SetValue(fmt::format("Lvl <s=1.8>{}</s>", GlobalLevel::Value()));
}

void StepProgressBar::MoveMarker(int step, bool isAnimated) {
    const RewardList& track = RewardController::Current();
    // A step equal to the track's length has no reward to point at, so the icon and the marker
    // stay where they are.
    if (step < 0 || step >= std::ssize(track)) return;

    _rewardIcon->SetSprite(IconOf(track[step]->Type()));
    // The index counts from 0, so step 0 puts the marker at the end of the first step. Without a
    // laid-out position it keeps its present x.
    const float x = step < std::ssize(_stepPositions) ? _stepPositions[step] : _stepItem->LocalPosition().x;
    if (isAnimated) {
        Tweens::LocalMoveX(*_stepItem, x, MarkerTime);
    } else {
        Quorvane::TransformExtensions::SetLocalPositionX(*_stepItem, x);
    }
}

const Asset<Sprite>& StepProgressBar::IconOf(RewardType type) const {
    switch (type) {
        case RewardType::Coins: return _coinsSprite;
        case RewardType::Chest: return _chestIcon;
        case RewardType::Weapon: return _weaponSprite;
        case RewardType::Character: return _characterSprite;
        case RewardType::BattleMode: return _battleModeSprite;
    }
    throw std::out_of_range("type");
}
