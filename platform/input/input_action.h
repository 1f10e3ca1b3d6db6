#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/input/control_path.h"

namespace Platform {

class ActionAsset;

/// What drives an action: one control, or four that make up a vector.
struct InputBinding {
    enum class Kind {
        Plain,
        DigitalVector,     // each direction is on or off
        NormalizedVector,  // and a diagonal is no longer than a straight push
        AnalogVector,
    };
    struct Part {
        ControlPath control;
        Vector2 direction;  // unused in a plain binding
        std::vector<std::string> groups;
    };

    Kind kind = Kind::Plain;
    std::vector<Part> parts;
};

/// Something that the player does, whatever the device. Of several bindings the one pushed furthest counts.
///
/// A button is started and performed when it is pressed, and cancelled when it is let go. A value is started when it
/// leaves zero, performed then and at each change, and cancelled when it returns to zero.
class InputAction final : public Object {
public:
    enum class Type { Button, Value };
    enum class Phase { Started, Performed, Cancelled };

    struct Context {
        const InputAction& action;
        Phase phase;
        Vector2 value;  // a button's is in x
    };

    Event<const Context&> Started;
    Event<const Context&> Performed;
    Event<const Context&> Cancelled;

    InputAction(const ActionAsset& asset, std::string name, Type type);

    const std::string& Name() const { return _name; }
    const Vector2& Value() const { return _value; }

    void AddBinding(InputBinding binding) { _bindings.push_back(std::move(binding)); }

    /// An action begins disabled. A button that is already held counts only from its next press.
    void Enable();

    /// Cancels the action if it is under way.
    void Disable();
    bool IsEnabled() const { return _enabled; }

private:
    friend class ActionSystem;

    void Evaluate();
    Vector2 ReadBindings() const;
    Vector2 Read(const InputBinding& binding) const;

    /// False when a listener has disabled or destroyed the action.
    bool Notify(const Event<const Context&>& event, Phase phase);

    const ActionAsset& _asset;
    std::string _name;
    Type _type;
    std::vector<InputBinding> _bindings;

    Vector2 _value;
    bool _enabled = false;
    bool _awaitsRelease = false;
};

}  // namespace Platform
