/*
 * Registers the bots' task classes with the behaviour tree by type; a new task class has to join
 * one of these lists to be registered here.
 */
#include "game/gameplay/bots/combat_tasks.h"
#include "game/gameplay/bots/movement_tasks.h"
#include "game/gameplay/bots/skill_tasks.h"
#include "game/gameplay/bots/utility_tasks.h"
#include "platform/behaviour/behaviour_tree.h"

namespace Ravelmark::Gameplay::AI {

void RegisterTasks() {
    using Platform::BehaviourTree;
    // FindTarget is declared one namespace further out and is found from here without a qualifier.
    BehaviourTree::RegisterTasks<Init, FindTarget, HasTarget, UnitInRadiusAttack, CanAttack, Attack,
                                 AttackCooldownUpdate, AttackOffsetUpdater>();
    BehaviourTree::RegisterTasks<SkillTypeRandomizer, CanUseSkill, UseSkill, UseDashSkillTest, UseGravitySkillTest>();
    BehaviourTree::RegisterTasks<Pursue, Flee, Wander, NeedPickUp, SeekPickUp>();
    BehaviourTree::RegisterTasks<SetBoolByProbability, Timer>();
}

}  // namespace Ravelmark::Gameplay::AI
