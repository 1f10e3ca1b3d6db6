/*
 * Shows a list of rewards one at a time and pays each out when the player claims it. Opening
 * stores the list and shows its first entry; `Claim` passes the current reward to the controller,
 * whose callback counts it and either closes the popup or swaps in the next one. A chest takes one
 * more step: its button stays unusable until a tap has run `OpenChest`. Icon, texts and button are
 * shared by the reward types, so `HideReward` has to run before each `ShowReward`, which only
 * switches parts on.
 */
#include "game/screens/rewards/reward_popup.h"

#include "foundation/engine_extensions/transform_extensions.h"
#include "foundation/sound/sound_manager.h"
#include "game/progression/catalogue/sounds.h"
#include "game/progression/rewards/reward_controller.h"
#include "platform/platform.h"
#include "ui/core/layer_manager.h"
#include "ui/extensions/sprite_extensions.h"
#include "ui/extensions/text_extensions.h"
#include "ui/views/back_manager.h"

using namespace Platform;
using namespace Quorvane;
using namespace Quorvane::UI;

namespace {

constexpr Vector3 FullSize{1.0f};
// Only x and y shrink; the depth scale stays at 1.
constexpr Vector3 Vanished{0.0f, 0.0f, 1.0f};

constexpr float UnlockedIconScale = 1.5f;
constexpr float BattleIconY = 5.5f;

constexpr float FadeTime = 0.35f;
constexpr float SwapTime = 0.35f;
constexpr float SwapGrowTime = 0.45f;
constexpr float SwapDistance = 30.0f;

void Reveal(Text& text, float alpha = 1.0f) {
    TextExtensions::SetAlpha(text, alpha);
    text.SetVisible(true);
}

void Reveal(SpriteRenderer& sprite, float alpha = 1.0f) {
    SpriteExtensions::SetAlpha(sprite, alpha);
    sprite.SetEnabled(true);
}

std::string CoinsText(int count) { return fmt::format("<q=coins> {}", count); }

}  // namespace

void RewardPopup::Describe(Fields<RewardPopup>& fields) {
    fields.Inherit<AnimatedPopup>();
    fields.Required("_content", &RewardPopup::_content);
    fields.Required("_chestSprite", &RewardPopup::_chestSprite);
    fields.Required("_chestArea", &RewardPopup::_chestArea);
    fields.Required("_tapToOpen", &RewardPopup::_tapToOpen);
    fields.Required("_rewardIcon", &RewardPopup::_rewardIcon);
    fields.Required("_textInfo", &RewardPopup::_textInfo);
    fields.Required("_shopHint", &RewardPopup::_shopHint);
    fields.Required("_claimButton", &RewardPopup::_claimButton);
    fields.Required("_countCoins", &RewardPopup::_countCoins);
    fields.Required("_coinsSprite", &RewardPopup::_coinsSprite);
    fields.Required("_battleSprite", &RewardPopup::_battleSprite);
    fields.Required("_wep_Sword_14Sprite", &RewardPopup::_wep_Sword_14Sprite);
    fields.Required("_goblin_Club_01Sprite", &RewardPopup::_goblin_Club_01Sprite);
    fields.Required("_bairdSprite", &RewardPopup::_bairdSprite);
}

void RewardPopup::OnCreate() {
    AnimatedPopup::OnCreate();
    // Read once, before any reward is shown, because a battle mode later moves the icon to another
    // height.
    _initRewardPosY = _rewardIcon->GetTransform().LocalPosition().y;
    _claimButton->Click.Subscribe(this, &RewardPopup::Claim);
    _chestArea->Click.Subscribe(this, [this] { StartRoutine(OpenChest()); });
}

void RewardPopup::OnOpenStart(const ViewParam* param) {
    if (!param) return;
    HideReward();
    _amountReceived = 0;
    // The pointer form of `any_cast` gives null for a value of another type, so a missing key and
    // a wrong type both end as an empty list. Nothing is shown then, and the button stays
    // vanished.
    const auto* list = param->ContainsKey("reward") ? std::any_cast<RewardList>(&(*param)["reward"]) : nullptr;
    _list = list ? *list : RewardList();
    if (!_list.empty()) ShowReward(_list.front());
}

void RewardPopup::HideReward() {
    _chestSprite->SetEnabled(false);
    _rewardIcon->SetEnabled(false);
    _chestArea->Hide();
    _shopHint->SetActive(false);
    SetClaimable(false);
    for (const Ref<Text>& text : {_tapToOpen, _textInfo, _countCoins}) text->SetVisible(false);
}

// The casts rely on `Type()` naming the actual class of the reward. For a chest, only the first
// loot's count is displayed.
void RewardPopup::ShowReward(std::shared_ptr<BaseReward> reward) {
    switch (reward->Type()) {
        case RewardType::Coins: ShowCoins(static_cast<const CoinsReward&>(*reward).Count); break;
        case RewardType::Chest: ShowChest(static_cast<const ChestReward&>(*reward).Loots.at(0).Count); break;
        case RewardType::Weapon:
            switch (static_cast<const WeaponReward&>(*reward).WeaponType) {
                case WeaponType::Goblin_Club_01: ShowUnlocked(_goblin_Club_01Sprite); break;
                case WeaponType::Wep_Sword_14: ShowUnlocked(_wep_Sword_14Sprite); break;
                default: ShowUnlocked(_rewardIcon->GetSprite());
            }
            break;
        case RewardType::Character: {
            const bool isBaird = static_cast<const CharacterReward&>(*reward).CharacterType == CharacterTypes::Baird;
            ShowUnlocked(isBaird ? _bairdSprite : _rewardIcon->GetSprite());
            break;
        }
        case RewardType::BattleMode: ShowBattleMode(); break;
    }
    // A chest has to be opened first; `OpenChest` brings the button in afterwards.
    SetClaimable(reward->Type() != RewardType::Chest);
    // Moved last, since the lines above still read `reward`.
    _currentReward = std::move(reward);
}

void RewardPopup::ShowCoins(int count) {
    PlaceIcon(_coinsSprite, _initRewardPosY, 1.0f);
    Reveal(*_rewardIcon);
    _countCoins->SetValue(CoinsText(count));
    Reveal(*_countCoins);
}

// The coins are prepared here but stay hidden, so that `OpenChest` only has to fade them in. The
// chest's scale is reset because an earlier opening leaves it at 0.9, and `Reveal` likewise
// restores its faded alpha.
void RewardPopup::ShowChest(int count) {
    PlaceIcon(_coinsSprite, _initRewardPosY, 1.0f);
    _countCoins->SetValue(CoinsText(count));
    _chestSprite->GetTransform().SetLocalScale(FullSize);
    Reveal(*_chestSprite);
    _chestArea->Show();
    Reveal(*_tapToOpen);
}

void RewardPopup::ShowUnlocked(const Asset<Sprite>& sprite) {
    PlaceIcon(sprite, _initRewardPosY, UnlockedIconScale);
    Reveal(*_rewardIcon);
    _shopHint->SetActive(true);
}

void RewardPopup::ShowBattleMode() {
    PlaceIcon(_battleSprite, BattleIconY, 1.0f);
    Reveal(*_rewardIcon);
    _textInfo->SetValue("NEW BATTLE VESTIMOR MODE<br>AVAILABLE");
    Reveal(*_textInfo);
}

// Sets height and scale each time, as the icon still has those of the previous reward: coins after
// a weapon must go from 1.5 back to 1.
void RewardPopup::PlaceIcon(const Asset<Sprite>& sprite, float y, float scale) {
    _rewardIcon->SetSprite(sprite);
    TransformExtensions::SetLocalPositionY(_rewardIcon->GetTransform(), y);
    _rewardIcon->GetTransform().SetLocalScale(Vector3(scale));
}

void RewardPopup::SetClaimable(bool claimable) {
    _claimButton->SetScale(claimable ? FullSize : Vanished);
    _claimButton->Interactively = claimable;
}

Routine RewardPopup::OpenChest() {
    // Hidden before the animation starts, so that a second tap does not start the routine again.
    _chestArea->Hide();
    // Enabled but fully transparent, ready for the fades that follow the chest's animation.
    Reveal(*_rewardIcon, 0.0f);
    Reveal(*_countCoins, 0.0f);

    Transform& chest = _chestSprite->GetTransform();
    // The chest's fade is delayed by 0.2, the length of the shrink it joins, so it begins when the
    // shrink ends. The tap hint fades during the shrink.
    co_await Sequence(*this)
        .Append(Tweens::Scale(chest, {1.5f, 1.5f, 1.0f}, 0.3f).SetEase(Ease::OutCubic))
        .AppendCallback([] { SoundManager::PlaySound(Sounds::UI::ChestCoinsOpening()); })
        .Append(Tweens::Scale(chest, {0.9f, 0.9f, 1.0f}, 0.2f).SetEase(Ease::InOutCubic))
        .Join(Tweens::Fade(*_chestSprite, 0.0f, FadeTime).SetDelay(0.2f))
        .Join(Tweens::Fade(*_tapToOpen, 0.0f, FadeTime));

    // These two fades are not awaited and run beside the button's growth. The button accepts
    // clicks after 0.25, slightly before the fades end at 0.35.
    Tweens::Fade(*_rewardIcon, 1.0f, FadeTime).SetEase(Ease::InOutCubic);
    Tweens::Fade(*_countCoins, 1.0f, FadeTime).SetEase(Ease::InOutCubic);
    co_await Tweens::Scale(_claimButton->GetTransform(), FullSize, 0.25f).SetEase(Ease::InOutCubic);
    _claimButton->Interactively = true;
}

void RewardPopup::Claim() {
    RewardController::Charge(_currentReward, _rewardIcon->GetTransform().Position(), [this] { OnClaimed(); });
}

// The incremented count is also the index of the next reward. With three rewards, the first claim
// makes it 1 and `_list[1]` follows; the third makes it 3 and the popup closes.
void RewardPopup::OnClaimed() {
    if (++_amountReceived >= std::ssize(_list)) {
        BackManager::Back(this);
    } else {
        StartRoutine(SwapToNextReward());
    }
}

Routine RewardPopup::SwapToNextReward() {
    // Covers the popup layer during the swap and is given up at the end of the routine.
    _blocker = Recycler::Get<Blocker>();
    _blocker->Show(LayerManager::Popup());
    co_await Sequence(*this)
        .Append(Tweens::LocalMoveY(*_content, SwapDistance, SwapTime))
        .Join(Tweens::Scale(*_content, Vanished, SwapTime).SetEase(Ease::InOutQuad));

    // Exchanged while the content is scaled to nothing, so the player doesn't see the parts
    // change.
    HideReward();
    ShowReward(_list[_amountReceived]);

    // The old reward left upwards to 30; the new one starts at -30 and rises to 0. Growing takes
    // 0.45 against 0.35 for the move, so the blocker stays until the growth is done.
    TransformExtensions::SetLocalPositionY(*_content, -SwapDistance);
    co_await Sequence(*this)
        .Append(Tweens::LocalMoveY(*_content, 0.0f, SwapTime))
        .Join(Tweens::Scale(*_content, FullSize, SwapGrowTime).SetEase(Ease::InQuad));
    std::exchange(_blocker, {})->Hide();
}
