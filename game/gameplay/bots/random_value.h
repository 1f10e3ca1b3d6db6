#pragma once

#include <optional>
#include <string>

#include "platform/core/maths.h"

/// A random number that stays as it is until it is told to change.
class RandomValue {
public:
    RandomValue() : RandomValue(0.0f, 1.0f) {}
    RandomValue(float start, float end) : _start(start), _end(end) { Value(); }
    RandomValue(float start, float end, float current) : _start(start), _end(end), _value(current) {}

    float Value();
    /// The next read rolls again.
    void Next() { _value.reset(); }
    void Next(float start, float end);
    std::string ToString() const;

private:
    float _start;
    float _end;
    std::optional<float> _value;
};

/// The same for a step along the ground: a point of the unit circle, scaled by a number of the range.
class RandomOffsetValue {
public:
    RandomOffsetValue() : RandomOffsetValue(0.0f, 1.0f) {}
    RandomOffsetValue(float start, float end) : _start(start), _end(end) { Value(); }

    const Platform::Vector3& Value();
    void Next() { _value.reset(); }
    std::string ToString() const;

private:
    float _start;
    float _end;
    std::optional<Platform::Vector3> _value;
};
