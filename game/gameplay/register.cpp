/*
 * Connects gameplay with the platform's registry: it lists the component types and attaches
 * start-up work to two phases. Animator states and bot tasks belong to the subsystem phase, while
 * the three object pools are prepared after the scene has loaded.
 */
#include "game/gameplay/register.h"

#include "game/gameplay/bots/bot_task.h"
#include "game/gameplay/feedback/camera_effects.h"
#include "game/gameplay/feedback/circle_outline.h"
#include "game/gameplay/feedback/fly_text_indicator.h"
#include "game/gameplay/feedback/health_bar.h"
#include "game/gameplay/feedback/hover.h"
#include "game/gameplay/feedback/unit_effects.h"
#include "game/gameplay/input/base_screen_stick.h"
#include "game/gameplay/input/stick.h"
#include "game/gameplay/input/touch_area.h"
#include "game/gameplay/level/chest.h"
#include "game/gameplay/level/pick_up_spawner.h"
#include "game/gameplay/level/pools.h"
#include "game/gameplay/match/flying_phrase.h"
#include "game/gameplay/match/game_instance.h"
#include "game/gameplay/match/spawn_controller.h"
#include "game/gameplay/units/animator_states.h"
#include "game/gameplay/units/monster.h"
#include "game/gameplay/units/suffocating_fog.h"

namespace Ravelmark {

// The using directives stay inside the function, so that the names of both namespaces do not
// spread through Ravelmark.
void RegisterGameplay(Platform::Registry& registry) {
    using namespace Gameplay;
    using namespace Quorvane::ObjectPool;
    using Platform::StartupPhase;
    using Platform::StateBehaviour;

    // The calls go by area: units, level, match, input, arena widgets and feedback. A new
    // component type belongs in the list of its area.
    registry.AddComponents<Unit, Monster, Weapon, SuffocatingFog, NearSensor>();
    registry.AddComponents<PickUp, PickUpSpawner, Chest>();
    registry.AddComponents<GameInstance, SpawnController, CameraManager, FlyingPhrase>();
    registry.AddComponents<Stick, Quorvane::Input::BaseScreenStick, Quorvane::Input::BaseScreenButton, TouchArea>();
    registry.AddComponents<UI::Billboard, UI::HealthBar, UI::HealthBarWithText, UI::FlyTextIndicator>();
    registry.AddComponents<UnitEffects, CameraEffects, DamageCameraEffect, CircleOutline, Hover>();

    // A single callback for all of these, so the states are registered in this order and before
    // the tasks.
    registry.OnStartup(StartupPhase::SubsystemRegistration, [] {
        StateBehaviour::Register<AttackState>();
        StateBehaviour::Register<HitReactionState>();
        StateBehaviour::Register<IdleState>();
        AI::RegisterTasks();
    });
    // Each pool is a separate type with its own instance, so each needs its own entry, and a new
    // pool needs one too. PickUpSpawner draws from the first of them.
    registry.OnStartup(StartupPhase::AfterSceneLoad, &PickUps::Init);
    registry.OnStartup(StartupPhase::AfterSceneLoad, &SkillEffects::AfterSceneLoad);
    registry.OnStartup(StartupPhase::AfterSceneLoad, &UIElements::Init);
}

}  // namespace Ravelmark
