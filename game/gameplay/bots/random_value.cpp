/*
 * Holds random results steady between rolls. Value rolls only when nothing is stored, and Next
 * merely empties the store, so several readers see the same number until it is reset.
 */
#include "game/gameplay/bots/random_value.h"

#include "platform/core/log.h"
#include "platform/core/number_text.h"
#include "platform/core/random.h"

using namespace Platform;

float RandomValue::Value() {
    if (!_value) _value = Random::Range(_start, _end);
    return *_value;
}

void RandomValue::Next(float start, float end) {
    _start = start;
    _end = end;
    // Drops the old number, which may lie outside the new range.
    Next();
}

std::string RandomValue::ToString() const {
    return fmt::format("({}; {}) {}", FloatText(_start), FloatText(_end), _value ? FloatText(*_value) : "");
}

const Vector3& RandomOffsetValue::Value() {
    if (!_value) {
        const Vector2 point = Random::InsideUnitCircle();
        // The step stays level. A circle point of length 0.5 and a factor of 4 give a step of 2.
        _value = Vector3(point.x, 0.0f, point.y) * Random::Range(_start, _end);
    }
    return *_value;
}

std::string RandomOffsetValue::ToString() const {
    // Printing does not roll, so a reset offset shows as empty text.
    if (!_value) return "";
    return fmt::format("({}, {}, {})", FixedText(_value->x, 2), FixedText(_value->y, 2), FixedText(_value->z, 2));
}
