/*
 * Keeps a bot's navigation agent in step with the bot while a walking task runs. OnStart readies
 * the agent, and each OnUpdate either fails or refreshes the speed and hands over to the derived
 * Walk. OnEnd then stops the agent or, with _stopOnTaskEnd off, leaves it on its path.
 */
#include "game/gameplay/bots/movement.h"

#include "platform/navigation/navigation.h"

namespace Ravelmark::Gameplay::AI {

using namespace Platform;

namespace {

constexpr float Acceleration = 100.0f;
constexpr float AngularSpeed = 1600.0f;

}  // namespace

void Movement::Bind(TaskFields& fields) {
    fields.Bind("stopOnTaskEnd", _stopOnTaskEnd);
    fields.Bind("arriveDistance", _arriveDistance);
}

void Movement::OnStart() {
    Agent().SetAcceleration(Acceleration);
    Agent().SetSpeed(_unit->Speed());
    Agent().SetAngularSpeed(AngularSpeed);
    Agent().SetStopped(false);
    UpdateRotation(true);
}

TaskStatus Movement::OnUpdate() {
    // A power attack also halts the agent here; a dash only fails the task and leaves the path to
    // OnEnd.
    if (IsPowerAttacking()) Stop();
    if (IsPowerAttacking() || (YieldsToDash() && _unit->DashIsUsed())) return TaskStatus::Failure;
    Agent().SetSpeed(_unit->Speed());
    return Walk();
}

void Movement::OnEnd() { *_stopOnTaskEnd ? Stop() : UpdateRotation(true); }

bool Movement::SetDestination(const Vector3& destination) {
    // Stop may have left the agent stopped, and a new destination must undo that.
    Agent().SetStopped(false);
    return Agent().SetDestination(destination);
}

void Movement::Stop() {
    UpdateRotation(true);
    if (Agent().HasPath()) Agent().SetStopped(true);
}

bool Movement::SamplePosition(const Vector3& position) const {
    return Navigation::SamplePosition(position, 2.0f * Agent().Height()).has_value();
}

}  // namespace Ravelmark::Gameplay::AI
