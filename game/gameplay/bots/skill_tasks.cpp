/*
 * Picks, checks and fires a bot's skill in three separate tasks. The choice travels between them
 * in the shared variable bound as "SharedSkillType". UseSkill does not ask whether the skill is
 * already active, so a tree that cares has to run CanUseSkill first.
 */
#include "game/gameplay/bots/skill_tasks.h"

namespace Ravelmark::Gameplay::AI {

using namespace Platform;

TaskStatus SkillTypeRandomizer::OnUpdate() {
    *_skillType = _unit->GetRandomSkill();
    return TaskStatus::Success;
}

TaskStatus CanUseSkill::OnUpdate() {
    switch (*_skillType) {
        case SkillType::None: return TaskStatus::Failure;
        case SkillType::Dash: return SuccessIf(!_unit->IsDashSkillActive());
        case SkillType::Gravity: return SuccessIf(!_unit->IsGravitySkillActive());
        case SkillType::PowerAttack: return SuccessIf(!_unit->IsPowerAttackSkillActive());
        case SkillType::SuffocatingFog: return SuccessIf(!_unit->IsSuffocationSkillActive());
        case SkillType::Whirlwind: return SuccessIf(!_unit->IsWhirlwindSkillActive());
    }
    // Reached only by a value that has no case above.
    return TaskStatus::Success;
}

void UseSkill::Bind(TaskFields& fields) {
    fields.Bind("SharedSkillType", _skillType);
    fields.Bind("UseSkillProbability", _useSkillProbability);
}

TaskStatus UseSkill::OnUpdate() {
    switch (*_skillType) {
        case SkillType::None: break;
        case SkillType::Dash: _unit->ActiveDashSkill(); break;
        case SkillType::Gravity: _unit->ActiveGravitySkill(); break;
        case SkillType::PowerAttack: _unit->ActivePowerAttackSkill(); break;
        case SkillType::SuffocatingFog: _unit->ActiveSuffocationSkill(); break;
        case SkillType::Whirlwind: _unit->ActiveWhirlwindSkill(); break;
    }
    // Runs for None too: the task fires nothing then, but still rolls the probability anew and
    // succeeds.
    _useSkillProbability->Next();
    return TaskStatus::Success;
}

}  // namespace Ravelmark::Gameplay::AI
