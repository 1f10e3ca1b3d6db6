#pragma once

#include "game/gameplay/bots/bot_task.h"

namespace Ravelmark::Gameplay::AI {

/// Sets "Result" to true in "Probability" + 1 of a hundred cases.
class SetBoolByProbability final : public Action {
    void Bind(Platform::TaskFields& fields) override {
        fields.Bind("Probability", _probability);
        fields.Bind("Result", _result);
    }

    Platform::TaskStatus OnUpdate() override {
        *_result = *_probability >= Platform::Random::Range(0, 100);
        return Platform::TaskStatus::Success;
    }

    Platform::Shared<int> _probability;
    Platform::Shared<bool> _result;
};

/// Succeeds once each time it has been asked for more than "Value" seconds.
class Timer final : public Condition {
    void Bind(Platform::TaskFields& fields) override { fields.Bind("Value", _value); }

    Platform::TaskStatus OnUpdate() override {
        const bool isDue = _current > *_value;
        _current = isDue ? 0.0f : _current + Platform::Time::Delta();
        return Platform::SuccessIf(isDue);
    }

    Platform::Shared<float> _value;
    float _current = 0.0f;
};

}  // namespace Ravelmark::Gameplay::AI
