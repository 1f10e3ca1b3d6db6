#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_action.h"

namespace Platform {

class Data;

/// A named set of actions that are switched on and off together.
class ActionMap {
public:
    ActionMap(const ActionAsset& asset, const Data& definition);

    const std::string& Name() const { return _name; }

    /// Throws `std::out_of_range` when there is none of that name.
    InputAction& Find(std::string_view name);

    void Enable();
    void Disable();

    /// Whether any of its actions is.
    bool IsEnabled() const;

private:
    friend class ActionAsset;

    void ReadBindings(const std::vector<Data>& bindings);

    std::string _name;
    std::deque<InputAction> _actions;
};

/// Action maps built from JSON. Destroying the asset ends its actions without a notification.
///
///     {"name": "Controls", "controlSchemes": [], "maps": [{"name": "Character",
///       "actions": [{"name": "Movement", "type": "Value"}, {"name": "Attack", "type": "Button"}],
///       "bindings": [{"path": "2DVector", "action": "Movement", "isComposite": true},
///                    {"name": "up", "path": "<Keyboard>/w", "action": "Movement", "isPartOfComposite": true},
///                    {"path": "<Keyboard>/space", "action": "Attack", "groups": "Desk;Couch"}]}]}
///
/// The composite "2DVector" is normalised, "2DVector(mode=1)" digital and "2DVector(mode=2)" analog. Other keys, such
/// as ids, are ignored.
class ActionAsset {
public:
    /// Throws `DataError`.
    explicit ActionAsset(std::string_view json);
    ActionAsset(const ActionAsset&) = delete;
    ActionAsset& operator=(const ActionAsset&) = delete;

    /// Throws `std::out_of_range` when there is none of that name.
    ActionMap& FindMap(std::string_view name);

    /// Of every map, in order.
    std::vector<Ref<InputAction>> Actions();
    bool Contains(const InputAction& action) const;

    void Enable();
    void Disable();

    const std::vector<std::string>& ControlSchemes() const { return _controlSchemes; }

    /// When set, only the bindings in that group count.
    const std::optional<std::string>& BindingMask() const { return _bindingMask; }
    void SetBindingMask(std::optional<std::string> group) { _bindingMask = std::move(group); }

    /// When set, only the bindings to these devices count.
    const std::optional<std::vector<DeviceKind>>& Devices() const { return _devices; }
    void SetDevices(std::optional<std::vector<DeviceKind>> devices) { _devices = std::move(devices); }

    /// Whether a bound control passes the mask and the devices.
    bool Admits(const InputBinding::Part& part) const;

private:
    std::deque<ActionMap> _maps;
    std::vector<std::string> _controlSchemes;
    std::optional<std::string> _bindingMask;
    std::optional<std::vector<DeviceKind>> _devices;
};

}  // namespace Platform
