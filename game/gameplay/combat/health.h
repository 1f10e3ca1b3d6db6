#pragma once

#include <algorithm>
#include <string>

#include "game/progression/weapons/damage.h"
#include "platform/resources/data.h"

namespace Ravelmark::Gameplay {

/// Whole points of health out of a maximum; neither is ever negative. In data it is the number of a full record.
class Health {
public:
    static Health FromData(const Platform::Data& data) { return Health(data.AsInt()); }

    Health() = default;
    explicit Health(int value) : Health(value, value) {}
    Health(int value, int max) : _value(std::max(0, value)), _max(std::max(0, max)) {}

    int Value() const { return _value; }
    void SetValue(int value) { _value = std::max(0, value); }
    int Max() const { return _max; }
    void SetMax(int max) { _max = std::max(0, max); }

    bool IsAlive() const { return _value > 0; }
    bool IsDead() const { return !IsAlive(); }
    bool IsFull() const { return _value == _max; }

    /// A fraction of a point costs a whole one.
    Health operator-(const Damage& damage) const;
    /// A fraction of a point costs nothing.
    Health operator-(float amount) const;
    /// Heals, up to the maximum.
    Health operator+(float heal) const;
    /// Raises the maximum too.
    Health operator+(const Health& extension) const;
    Health operator*(float factor) const;
    bool operator==(const Health&) const = default;

    std::string ToString() const;
    std::string ToShortString() const { return std::to_string(_value); }

private:
    int _value = 0;
    int _max = 0;
};

}  // namespace Ravelmark::Gameplay
