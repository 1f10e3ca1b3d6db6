/*
 * Turns input actions into calls on whichever character is attached. The constructor subscribes
 * the handlers once, and they look at _character each time they run, so SetCharacter can swap
 * characters without subscribing again. Movement is also kept in _movementVector, which lets a new
 * character take up a direction that is already held.
 */
#include "game/gameplay/input/player_controller.h"

#include "game/gameplay/match/game_instance.h"
#include "game/progression/characters/character_manager.h"
#include "game/progression/weapons/weapon_manager.h"

namespace Ravelmark::Gameplay {

using namespace Platform;

PlayerController::PlayerController(GameInstance& gameInstance) : _gameInstance(&gameInstance) {
    using Context = InputAction::Context;
    const ControlActions::CharacterActions actions = _actions.Character();
    actions.Movement().Performed.Subscribe([this](const Context& context) { OnMovement(context.value); });
    // Without this the character would keep the last direction after the input ends.
    actions.Movement().Cancelled.Subscribe([this](const Context&) { OnMovement({}); });

    const auto order = [this](Event<const Context&>& notification, void (ICharacter::*command)()) {
        notification.Subscribe([this, command](const Context&) {
            // With no character attached the command is dropped, not saved for the next one.
            if (_character) (*_character.*command)();
        });
    };
    order(actions.Attack().Cancelled, &ICharacter::SetAttack);  // the blow falls when the button is let go
    order(actions.ActiveSkillSuffocation().Performed, &ICharacter::ActiveSuffocationSkill);
    order(actions.ActiveSkillDash().Performed, &ICharacter::ActiveDashSkill);
    order(actions.ActiveSkillWhirlwind().Performed, &ICharacter::ActiveWhirlwindSkill);
    order(actions.ActiveSkillPowerAttack().Performed, &ICharacter::ActivePowerAttackSkill);
    order(actions.ActiveSkillGravity().Performed, &ICharacter::ActiveGravitySkill);
}

void PlayerController::OnMovement(const Vector2& movement) {
    _movementVector = movement;
    if (_character) _character->SetMovementVector(movement);
}

void PlayerController::SetCharacter(Ref<ICharacter> character) {
    // Setting the same character again does not detach it or renew its data and weapon.
    if (character == _character) return;
    if (_character) {
        _character->PlayerControllerDeAttached(*this);
        // The old character gets no more input, so it would otherwise go on moving with its last
        // vector.
        _character->SetMovementVector({});
    }
    _character = character;
    if (!_character) return;

    _character->PlayerControllerAttached(*this);
    _character->SetMovementVector(_movementVector);
    if (const Ref<Unit> unit = _character.As<Unit>()) {
        unit->SetUnitData(CharacterManager::CurrentCharacterData(), *_gameInstance);
        unit->SetWeapon(WeaponManager::CurrentData());
        unit->SetBacklightColor();
    }
}

void PlayerController::Disable() {
    _actions.Disable();
    // Stops the character directly, without relying on a Cancelled notification.
    if (_character) _character->SetMovementVector({});
}

}  // namespace Ravelmark::Gameplay
