/*
 * Steers bots after a target, away from one, at random, or to a pick-up. Movement::OnUpdate calls
 * each Walk, which reads the agent's state, sets a new destination where needed and reports
 * whether the task goes on. Pursue and SeekPickUp set their destination anew on each running
 * update, while Flee and Wander choose another only after arriving. NeedPickUp and SeekPickUp
 * share one test of what is wanted.
 */
#include "game/gameplay/bots/movement_tasks.h"

namespace Ravelmark::Gameplay::AI {

using namespace Platform;
using enum TaskStatus;

namespace {

constexpr float LeastAppetite = 30.0f;

// The appetite keeps its value between reads, so repeated calls agree until someone rolls it
// again. 29.9 wants nothing, 30 is enough. Only the nearest pick-up is considered: if its buff
// cannot apply, a farther one is not tried.
Ref<PickUp> WantedPickUp(Unit& bot, RandomValue& appetite) {
    if (appetite.Value() < LeastAppetite) return nullptr;
    const Ref<PickUp> nearest = bot.GetNearSensor()->NearbyPickUp();
    return nearest && nearest->Buff().CanApply(bot) ? nearest : nullptr;
}

// Draws from the enclosing cube until a point falls inside the sphere, which keeps the spread
// even. The corner (1, 1, 1) has a squared length of 3 and is drawn again.
Vector3 InsideUnitSphere() {
    while (true) {
        const Vector3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1.0f) return point;
    }
}

}  // namespace

void Pursue::Bind(TaskFields& fields) {
    Movement::Bind(fields);
    fields.Bind("targetDistPrediction", _targetDistPrediction);
    fields.Bind("targetDistPredictionMult", _targetDistPredictionMult);
    fields.Bind("SharedTarget", _target);
    fields.Bind("AttackOffsetError", _attackOffsetError);
}

void Pursue::OnStart() {
    Movement::OnStart();
    if (!*_target) return;
    // Makes the first step zero, so the first prediction is the target's own place plus the
    // offset.
    _targetPosition = (*_target)->GetTransform().Position();
    SetDestination(PredictTarget());
}

TaskStatus Pursue::Walk() {
    if (!*_target || (*_target)->GetHealth().IsDead()) return Failure;
    if (_unit->GetWeapon().IsRecharged() || HasArrived()) return Success;
    SetDestination(PredictTarget());
    return Running;
}

Vector3 Pursue::PredictTarget() {
    const Vector3 position = (*_target)->GetTransform().Position();
    const float distance = Length(position - _unit->GetTransform().Position());
    const float speed = Length(Velocity());
    // With both settings at 5 and a distance of 10, a speed up to 2 looks 5 steps ahead, and a
    // speed of 4 looks 10 / 4 * 5 = 12.5 ahead. A standing bot takes the first branch, so the
    // division by speed never meets zero.
    const float lookAhead = speed <= distance / *_targetDistPrediction ? *_targetDistPrediction
                                                                       : distance / speed * *_targetDistPredictionMult;
    // The target's move since the last prediction; the exchange stores the new place for the next
    // one.
    const Vector3 step = position - std::exchange(_targetPosition, position);
    return position + step * lookAhead + _attackOffsetError->Value();
}

void Flee::Bind(TaskFields& fields) {
    Movement::Bind(fields);
    fields.Bind("lookAheadDistance", _lookAheadDistance);
    fields.Bind("SharedTarget", _target);
}

void Flee::OnStart() {
    Movement::OnStart();
    _hasMoved = false;
    if (*_target) SetDestination(FleePoint());
}

TaskStatus Flee::Walk() {
    if (!*_target) return Failure;
    // Arriving counts only after some movement since the last choice. A refused destination means
    // the bot is cornered.
    if (HasArrived()) return std::exchange(_hasMoved, false) && SetDestination(FleePoint()) ? Running : Failure;

    const bool isMoving = Velocity() != Vector3();
    // Fails only on the change from moving to standing, so a bot that has yet to gather speed
    // keeps running.
    return std::exchange(_hasMoved, isMoving) && !isMoving ? Failure : Running;
}

bool Flee::SetDestination(const Vector3& destination) {
    // A point off the mesh is refused before the agent hears of it.
    return SamplePosition(destination) && Movement::SetDestination(destination);
}

Vector3 Flee::FleePoint() const {
    // With the target at x = 0, the bot at x = 2 and a distance of 3, the point is x = 5.
    return _unit->Position() + Normalized(_unit->Position() - (*_target)->Position()) * *_lookAheadDistance;
}

void Wander::Bind(TaskFields& fields) {
    Movement::Bind(fields);
    fields.Bind("minWanderDistance", _minWanderDistance);
    fields.Bind("maxWanderDistance", _maxWanderDistance);
    fields.Bind("wanderRate", _wanderRate);
    fields.Bind("minPauseDuration", _minPauseDuration);
    fields.Bind("maxPauseDuration", _maxPauseDuration);
    fields.Bind("targetRetries", _targetRetries);
}

TaskStatus Wander::Walk() {
    if (!HasArrived()) return Running;
    if (!_pauseEnd) _pauseEnd = Time::Now() + Random::Range(*_minPauseDuration, *_maxPauseDuration);
    // When no point is found the pause end stays, so the next update tries again without a new
    // pause.
    if ((*_maxPauseDuration <= 0.0f || Time::Now() >= *_pauseEnd) && TryNewDestination()) _pauseEnd.reset();
    return Running;
}

bool Wander::TryNewDestination() {
    const Transform& placement = _unit->GetTransform();
    Vector3 direction = placement.Forward();
    for (int attempt = 0; attempt < *_targetRetries; ++attempt) {
        // The offsets add up over the attempts, so each retry may turn further from the bot's
        // forward direction.
        direction += InsideUnitSphere() * *_wanderRate;
        const Vector3 point =
            placement.Position() + Normalized(direction) * Random::Range(*_minWanderDistance, *_maxWanderDistance);
        if (!SamplePosition(point)) continue;
        SetDestination(point);
        return true;
    }
    return false;
}

TaskStatus NeedPickUp::OnUpdate() { return SuccessIf(bool(WantedPickUp(*_unit, *_needsPickUp))); }

void SeekPickUp::Bind(TaskFields& fields) {
    Movement::Bind(fields);
    fields.Bind("NeedsPickUp", _needsPickUp);
}

TaskStatus SeekPickUp::Walk() {
    const Ref<PickUp> pickUp = WantedPickUp(*_unit, *_needsPickUp);
    if (!pickUp || HasArrived()) return Failure;
    // Set anew each time, since another pick-up may have become the nearest.
    SetDestination(Flat(pickUp->GetTransform().Position()));
    return Running;
}

}  // namespace Ravelmark::Gameplay::AI
