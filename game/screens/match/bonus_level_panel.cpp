/*
 * Deals bonus offers one level-up at a time. `Show` counts a level-up and deals only if no other
 * is in progress; a click then starts `Pick`, which raises `Picked`, slides the panel out and
 * deals again while level-ups remain. `SetUnit` must come before `Show`, since the offers are
 * drawn for that unit.
 */
#include "game/screens/match/bonus_level_panel.h"

#include "ui/extensions/tween_extensions.h"

using namespace Platform;
using namespace Ravelmark::Gameplay;

namespace {
constexpr float SlideTime = 0.3f;  // seconds
// Correct only while `IncreaseMoveSpeed` is the last enumerator. A bonus added after it would get
// no click handler, and `ButtonOf` would throw for it.
constexpr int BonusCount = static_cast<int>(BonusType::IncreaseMoveSpeed) + 1;
}  // namespace

void BonusLevelPanel::Describe(Fields<BonusLevelPanel>& fields) {
    fields.Required("_cameraAnchor", &BonusLevelPanel::_cameraAnchor);
    fields.Required("_slot1", &BonusLevelPanel::_slot1);
    fields.Required("_slot2", &BonusLevelPanel::_slot2);
    fields.Required("_slot3", &BonusLevelPanel::_slot3);
    fields.Required("_buttonStorage", &BonusLevelPanel::_buttonStorage);
    fields.Required("_skillDashButton", &BonusLevelPanel::_skillDashButton);
    fields.Required("_skillGravityButton", &BonusLevelPanel::_skillGravityButton);
    fields.Required("_skillPowerAttackButton", &BonusLevelPanel::_skillPowerAttackButton);
    fields.Required("_skillSuffocationFogButton", &BonusLevelPanel::_skillSuffocationFogButton);
    fields.Required("_skillWhirlwindButton", &BonusLevelPanel::_skillWhirlwindButton);
    fields.Required("_increaseAttackSpeed", &BonusLevelPanel::_increaseAttackSpeed);
    fields.Required("_increaseDamage", &BonusLevelPanel::_increaseDamage);
    fields.Required("_increaseHealth", &BonusLevelPanel::_increaseHealth);
    fields.Required("_increaseMoveSpeed", &BonusLevelPanel::_increaseMoveSpeed);
    fields.Optional("_showPosition", &BonusLevelPanel::_showPosition);
    fields.Optional("_hidePosition", &BonusLevelPanel::_hidePosition);
}

const Ref<AdditionalButton>& BonusLevelPanel::ButtonOf(BonusType bonus) const {
    // The order must follow `BonusType`, because the enumerator's value is the index. A swapped
    // pair would show one bonus and apply another.
    const std::array<const Ref<AdditionalButton>*, BonusCount> buttons{
        &_skillDashButton,      &_skillGravityButton,  &_skillPowerAttackButton, &_skillSuffocationFogButton,
        &_skillWhirlwindButton, &_increaseAttackSpeed, &_increaseDamage,         &_increaseHealth,
        &_increaseMoveSpeed};
    return *buttons.at(static_cast<int>(bonus));
}

void BonusLevelPanel::OnWake() {
    for (int index = 0; index < BonusCount; ++index) {
        const auto bonus = static_cast<BonusType>(index);
        ButtonOf(bonus)->Click.Subscribe(this, [this, bonus] { StartRoutine(Pick(bonus)); });
    }
    Hide();
}

void BonusLevelPanel::Show() {
    // Three quick level-ups bring the count to 3 but deal once. The picks then lower it to 2 and
    // 1, dealing each time, and to 0, which leaves the panel down.
    if (++_showQueue == 1) ShowOffers();
}

void BonusLevelPanel::Hide() {
    // A `Pick` still waiting for its slide must end here, or it would lower the counter after the
    // reset below. The slide is killed too, as it would go on moving the anchor.
    StopAllRoutines();
    Tweens::Kill(*_cameraAnchor);
    _showQueue = 0;
    _panelIsShowed = false;
    _cameraAnchor->SetOffsetY(_hidePosition);
}

void BonusLevelPanel::ShowOffers() {
    if (!_unit) return;  // the match has ended
    const std::array slots{_slot1, _slot2, _slot3};
    // Returns the last offers to storage. Reparenting removes the button from the slot's children,
    // so the loop takes the front one until none is left.
    for (const Ref<Transform>& slot : slots) {
        while (!slot->Children().empty()) slot->Children().front()->SetParent(_buttonStorage, Keep::LocalPlacement);
    }
    // At least three offers are needed: `at` throws on a shorter list.
    const std::vector<BonusType> offers = BonusController::GetRandom(*_unit);
    for (std::size_t index = 0; index < slots.size(); ++index) {
        Transform& button = ButtonOf(offers.at(index))->GetTransform();
        button.SetParent(slots[index], Keep::LocalPlacement);
        button.SetLocalPosition({});
    }
    SlideTo(_showPosition);
    _panelIsShowed = true;
}

Routine BonusLevelPanel::Pick(BonusType bonus) {
    // A click while the unit is dead changes nothing, so the same offers can still be picked after
    // a resurrection.
    if (!_panelIsShowed || !_unit || _unit->GetHealth().IsDead()) co_return;
    // Cleared before the event and the slide, so a second click on the way out cannot earn another
    // bonus.
    _panelIsShowed = false;
    Picked.Raise(bonus);
    co_await SlideTo(_hidePosition);
    if (--_showQueue > 0) ShowOffers();
}

Tween BonusLevelPanel::SlideTo(float position) {
    Tweens::Kill(*_cameraAnchor);
    return UITweenExtensions::DOOffsetMoveY(*_cameraAnchor, position, SlideTime);
}
