/*
 * Declares a popup that keeps its progress in a list, a count of finished claims and the reward
 * now on offer. The `Show` methods dress one shared set of sprites and texts for the type of
 * reward, while the two routines animate the chest's opening and the change from one reward to the
 * next.
 */
#pragma once

#include "game/gameplay/input/touch_area.h"
#include "game/progression/rewards/reward.h"
#include "game/screens/bases/animated_popup.h"
#include "game/screens/widgets/button.h"
#include "platform/sprites/sprite_renderer.h"
#include "text/text.h"
#include "ui/views/blocker.h"

/// Hands out the rewards of its "reward" parameter one after the other, and closes with the last claim.
class RewardPopup final : public AnimatedPopup {
public:
    static void Describe(Platform::Fields<RewardPopup>& fields);

private:
    void OnCreate() override;
    void OnOpenStart(const Quorvane::UI::ViewParam* param) override;

    void HideReward();
    void ShowReward(std::shared_ptr<BaseReward> reward);
    void ShowCoins(int count);
    void ShowChest(int count);
    void ShowUnlocked(const Platform::Asset<Platform::Sprite>& sprite);
    void ShowBattleMode();
    void PlaceIcon(const Platform::Asset<Platform::Sprite>& sprite, float y, float scale);
    // Sets the button's scale and its readiness for clicks together.
    void SetClaimable(bool claimable);

    Platform::Routine OpenChest();
    void Claim();
    void OnClaimed();
    Platform::Routine SwapToNextReward();

    // Parent of what the swap moves and scales as a whole.
    Platform::Ref<Platform::Transform> _content;
    Platform::Ref<Platform::SpriteRenderer> _chestSprite;
    Platform::Ref<TouchArea> _chestArea;
    Platform::Ref<Quorvane::UI::Text> _tapToOpen;
    Platform::Ref<Platform::SpriteRenderer> _rewardIcon;
    Platform::Ref<Quorvane::UI::Text> _textInfo;
    Platform::Ref<Platform::SceneObject> _shopHint;  // under a weapon or a character, which still has to be bought
    Platform::Ref<Button> _claimButton;
    Platform::Ref<Quorvane::UI::Text> _countCoins;
    Platform::Asset<Platform::Sprite> _coinsSprite;
    Platform::Asset<Platform::Sprite> _battleSprite;
    Platform::Asset<Platform::Sprite> _wep_Sword_14Sprite;
    Platform::Asset<Platform::Sprite> _goblin_Club_01Sprite;
    Platform::Asset<Platform::Sprite> _bairdSprite;

    RewardList _list;
    // The reward on display, which `Claim` hands to the controller.
    std::shared_ptr<BaseReward> _currentReward;
    Platform::Ref<Quorvane::UI::Blocker> _blocker;  // held only while the content swaps
    // Claims finished since the popup opened, and so the index of the next reward in `_list`.
    int _amountReceived = 0;
    // The icon's local height as laid out, used for everything but a battle mode.
    float _initRewardPosY = 0.0f;
};
