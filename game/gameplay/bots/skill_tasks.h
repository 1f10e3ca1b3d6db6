#pragma once

#include "game/gameplay/bots/bot_task.h"

namespace Ravelmark::Gameplay::AI {

/// Chooses one of the bot's skills for the tasks below.
class SkillTypeRandomizer final : public Action {
    void Bind(Platform::TaskFields& fields) override { fields.Bind("SharedSkillType", _skillType); }
    Platform::TaskStatus OnUpdate() override;

    SharedSkillType _skillType;
};

class CanUseSkill final : public Condition {
    void Bind(Platform::TaskFields& fields) override { fields.Bind("SharedSkillType", _skillType); }
    Platform::TaskStatus OnUpdate() override;

    SharedSkillType _skillType;
};

class UseSkill final : public Action {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus OnUpdate() override;

    SharedSkillType _skillType;
    SharedRandomValue _useSkillProbability;
};

/// Fires one particular skill, for trees that try it out; fails while it is active.
template <auto IsActive, auto Fire>
class UseFixedSkill : public Action {
    Platform::TaskStatus OnUpdate() final {
        if ((*_unit.*IsActive)()) return Platform::TaskStatus::Failure;
        (*_unit.*Fire)();
        return Platform::TaskStatus::Success;
    }
};

class UseDashSkillTest final : public UseFixedSkill<&Unit::IsDashSkillActive, &Unit::ActiveDashSkill> {};
class UseGravitySkillTest final : public UseFixedSkill<&Unit::IsGravitySkillActive, &Unit::ActiveGravitySkill> {};

}  // namespace Ravelmark::Gameplay::AI
