/*
 * Turns the values of bound controls into an action's Started, Performed and Cancelled events.
 * Enable puts the action under ActionSystem's watch, and each Evaluate compares a fresh reading
 * with the stored value and notifies the listeners of a change. Listeners may disable or destroy
 * the action, so each notification reports whether it may go on.
 */
#include "platform/input/input_action.h"

#include "platform/core/log.h"
#include "platform/input/action_asset.h"
#include "platform/input/action_system.h"

namespace Platform {
namespace {

constexpr float PressPoint = 0.5f;

float AsButton(float value) { return value >= PressPoint ? 1.0f : 0.0f; }

}  // namespace

InputAction::InputAction(const ActionAsset& asset, std::string name, Type type)
    : _asset(asset), _name(std::move(name)), _type(type) {}

void InputAction::Enable() {
    if (_enabled) return;
    _enabled = true;
    // Only buttons wait for a release. A value that is already away from zero starts at the next
    // Evaluate.
    _awaitsRelease = _type == Type::Button && ReadBindings() != Vector2();
    ActionSystem::Get().Watch(*this);
}

void InputAction::Disable() {
    _enabled = false;
    // The value is cleared first, so listeners see zero, and a second Disable notifies nobody.
    if (std::exchange(_value, {}) != Vector2()) Notify(Cancelled, Phase::Cancelled);
}

void InputAction::Evaluate() {
    if (!_enabled) return;
    const Vector2 value = ReadBindings();
    if (_awaitsRelease) {
        _awaitsRelease = value != Vector2();
        return;
    }

    // Stored before the listeners run, so Value() already agrees with what they are told.
    const Vector2 previous = std::exchange(_value, value);
    if (value == previous) return;
    if (value == Vector2()) {
        Notify(Cancelled, Phase::Cancelled);
    } else if (previous != Vector2() || Notify(Started, Phase::Started)) {
        Notify(Performed, Phase::Performed);
    }
}

Vector2 InputAction::ReadBindings() const {
    Vector2 furthest;
    for (const InputBinding& binding : _bindings) {
        const Vector2 value = Read(binding);
        // On a tie the earlier binding stays.
        if (SquaredLength(value) > SquaredLength(furthest)) furthest = value;
    }
    return _type == Type::Button ? Vector2(AsButton(Length(furthest)), 0.0f) : furthest;
}

Vector2 InputAction::Read(const InputBinding& binding) const {
    using Kind = InputBinding::Kind;
    Vector2 sum;
    for (const InputBinding::Part& part : binding.parts) {
        if (!_asset.Admits(part)) continue;
        const Vector2 value = ActionSystem::Get().Read(part.control);
        if (binding.kind == Kind::Plain) return value;
        sum += part.direction * (binding.kind == Kind::AnalogVector ? value.x : AsButton(value.x));
    }
    // Up and right together give (1, 1), which the normalized kind shortens to about (0.71, 0.71).
    // Opposite directions cancel out.
    sum = glm::clamp(sum, -1.0f, 1.0f);
    return binding.kind == Kind::NormalizedVector ? Normalized(sum) : sum;
}

bool InputAction::Notify(const Event<const Context&>& event, Phase phase) {
    const Ref self(this);
    Log::Guarded([&] { event.Raise({*this, phase, _value}); });
    // `self` is empty once the action is destroyed, so it must be tested before `_enabled` is
    // read.
    return self && _enabled;
}

}  // namespace Platform
