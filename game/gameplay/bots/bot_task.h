#pragma once

#include "game/gameplay/bots/near_sensor.h"
#include "game/gameplay/bots/random_value.h"
#include "platform/behaviour/behaviour_task.h"

namespace Ravelmark::Gameplay {

using SharedRandomValue = Platform::Shared<RandomValue>;
using SharedRandomOffset = Platform::Shared<RandomOffsetValue>;

namespace AI {

using SharedUnit = Platform::Shared<Platform::Ref<Unit>>;
using SharedSkillType = Platform::Shared<SkillType>;

inline std::string ToString(const SharedRandomOffset& offset) { return offset->ToString(); }
inline std::string ToString(const SharedUnit& unit) { return *unit ? (*unit)->GetObject().Name() : "null"; }
inline std::string ToString(const SharedSkillType& skill) { return Platform::EnumName(*skill); }

/// A task of a bot's tree, which knows the bot.
template <class Base>
class BotTask : public Base {
protected:
    /// An override must call this.
    void OnAwake() override { _unit = this->Owner().template GetComponent<Unit>(); }

    NearSensor& Sensor() const { return *_unit->GetNearSensor(); }
    bool IsPowerAttacking() const { return _unit->State() == CharacterAnimationState::PowerAttack; }

    Platform::Ref<Unit> _unit;
};

using Action = BotTask<Platform::ActionTask>;
using Condition = BotTask<Platform::ConditionalTask>;

/// Makes the bots' tasks known to behaviour trees.
void RegisterTasks();

}  // namespace AI
}  // namespace Ravelmark::Gameplay
