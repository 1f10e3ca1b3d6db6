#pragma once

#include "game/gameplay/bots/movement.h"

namespace Ravelmark::Gameplay::AI {

/// Runs to where the target is about to be. Succeeds there, and at once while the weapon recharges.
class Pursue final : public Movement {
    void Bind(Platform::TaskFields& fields) override;
    void OnStart() override;
    Platform::TaskStatus Walk() override;
    Platform::Vector3 PredictTarget();

    Platform::Shared<float> _targetDistPrediction = 5.0f;
    Platform::Shared<float> _targetDistPredictionMult = 5.0f;
    SharedUnit _target;
    SharedRandomOffset _attackOffsetError;
    Platform::Vector3 _targetPosition;  // at the last prediction
};

/// Runs from the target until it is stuck or cornered. It never succeeds.
class Flee final : public Movement {
    void Bind(Platform::TaskFields& fields) override;
    void OnStart() override;
    Platform::TaskStatus Walk() override;
    bool SetDestination(const Platform::Vector3& destination) override;
    Platform::Vector3 FleePoint() const;

    Platform::Shared<float> _lookAheadDistance = 3.0f;
    SharedUnit _target;
    bool _hasMoved = false;
};

/// Walks from one random point ahead to the next, without end.
class Wander final : public Movement {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus Walk() override;
    bool TryNewDestination();

    Platform::Shared<float> _minWanderDistance = 20.0f;
    Platform::Shared<float> _maxWanderDistance = 20.0f;
    Platform::Shared<float> _wanderRate = 2.0f;
    Platform::Shared<float> _minPauseDuration;
    Platform::Shared<float> _maxPauseDuration;
    Platform::Shared<int> _targetRetries = 1;
    std::optional<double> _pauseEnd = 0.0;  // absent on the way to a destination
};

/// Whether the bot has the appetite for the nearest pick-up in sight, and a use for it.
class NeedPickUp final : public Condition {
    void Bind(Platform::TaskFields& fields) override { fields.Bind("NeedsPickUp", _needsPickUp); }
    Platform::TaskStatus OnUpdate() override;

    SharedRandomValue _needsPickUp;
};

/// Turns the bot's current way towards that pick-up. Fails once it has arrived, or is no longer wanted.
class SeekPickUp final : public Movement {
    void Bind(Platform::TaskFields& fields) override;
    Platform::TaskStatus Walk() override;
    bool YieldsToDash() const override { return false; }  // only a power attack stops the way to a pick-up

    SharedRandomValue _needsPickUp;
};

}  // namespace Ravelmark::Gameplay::AI
