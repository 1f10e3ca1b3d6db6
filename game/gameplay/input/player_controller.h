#pragma once

#include "game/gameplay/input/control_actions.h"
#include "game/gameplay/match/player_statistics.h"
#include "game/gameplay/units/character.h"

namespace Ravelmark::Gameplay {

class GameInstance;

/// Passes the player's actions on to a character, and keeps the player's totals of the match.
class PlayerController final : public Platform::Object {
public:
    /// The actions begin disabled.
    explicit PlayerController(GameInstance& gameInstance);

    /// A unit is also given the player's character and weapon. Empty lets go of the current one.
    void SetCharacter(Platform::Ref<ICharacter> character);
    PlayerStatistics& Statistics() { return _statistics; }

    void Enable() { _actions.Enable(); }
    /// The character stops at once.
    void Disable();
    void Dispose() { _actions.Dispose(); }

private:
    void OnMovement(const Platform::Vector2& movement);

    ControlActions _actions;
    Platform::Ref<GameInstance> _gameInstance;
    Platform::Ref<ICharacter> _character;
    Platform::Vector2 _movementVector;
    PlayerStatistics _statistics;
};

}  // namespace Ravelmark::Gameplay
