/*
 * Builds maps of actions and their bindings from JSON, and decides which bound controls count. The
 * asset constructs its maps one by one, and each map creates its actions before reading the
 * bindings that refer to them by name. Maps and actions are kept in deques, whose elements stay
 * where they are as more are appended, so pointers to them hold. Switching on or off passes from
 * the asset through its maps to the actions.
 */
#include "platform/input/action_asset.h"

#include <sstream>

#include "platform/resources/fields.h"

namespace Platform {
namespace {

bool IsSet(const Data& binding, std::string_view flag) {
    const Data* value = binding.Find(flag);
    return value && value->AsBool();
}

InputBinding::Kind CompositeKind(const std::string& path) {
    if (path == "2DVector" || path == "2DVector(mode=0)") return InputBinding::Kind::NormalizedVector;
    if (path == "2DVector(mode=1)") return InputBinding::Kind::DigitalVector;
    if (path == "2DVector(mode=2)") return InputBinding::Kind::AnalogVector;
    throw DataError("\"" + path + "\" is no composite");
}

Vector2 DirectionNamed(const std::string& name) {
    if (name == "up") return {0.0f, 1.0f};
    if (name == "down") return {0.0f, -1.0f};
    if (name == "left") return {-1.0f, 0.0f};
    if (name == "right") return {1.0f, 0.0f};
    throw DataError("\"" + name + "\" is no part of a composite");
}

// The direction is what the control contributes to a composite, and zero for a binding that is a
// single control.
InputBinding::Part ReadPart(const Data& binding, const Vector2& direction) {
    InputBinding::Part part{ControlPath::Parse(binding["path"].AsString()), direction};
    if (const Data* groups = binding.Find("groups")) {
        std::istringstream list(groups->AsString());
        // "Desk;Couch" gives two groups. A binding without the key belongs to no group, so it is
        // shut out as soon as a binding mask is set.
        for (std::string group; std::getline(list, group, ';');) part.groups.push_back(group);
    }
    return part;
}

template <class Named>
Named& FindNamed(std::deque<Named>& candidates, std::string_view name, std::string_view kind) {
    // Names are compared exactly, and the first of several equal ones is found.
    const auto found = std::ranges::find(candidates, name, &Named::Name);
    if (found == candidates.end()) throw std::out_of_range(fmt::format("There is no {} \"{}\"", kind, name));
    return *found;
}

}  // namespace

ActionMap::ActionMap(const ActionAsset& asset, const Data& definition) : _name(definition["name"].AsString()) {
    ReadingAt(_name, [&] {
        for (const Data& action : definition["actions"].Items()) {
            _actions.emplace_back(asset, action["name"].AsString(), ValueFrom<InputAction::Type>(action["type"]));
        }
        ReadBindings(definition["bindings"].Items());
    });
}

// The JSON list is flat: a composite is followed directly by its parts. The inner loop takes those
// parts, so one that turns up as a head has no composite before it and is refused. For a
// composite, "up", "down" and a plain binding, the outer loop runs twice and adds two bindings,
// the first with two parts.
void ActionMap::ReadBindings(const std::vector<Data>& bindings) {
    for (auto next = bindings.begin(); next != bindings.end();) {
        const Data& head = *next++;
        if (IsSet(head, "isPartOfComposite")) throw DataError("a part of a composite stands alone");

        InputBinding binding;
        if (IsSet(head, "isComposite")) {
            binding.kind = CompositeKind(head["path"].AsString());
            for (; next != bindings.end() && IsSet(*next, "isPartOfComposite"); ++next) {
                binding.parts.push_back(ReadPart(*next, DirectionNamed((*next)["name"].AsString())));
            }
        } else {
            binding.parts.push_back(ReadPart(head, {}));
        }
        // The head's action decides for the whole composite; the action named by a part is not
        // read.
        Find(head["action"].AsString()).AddBinding(std::move(binding));
    }
}

InputAction& ActionMap::Find(std::string_view name) { return FindNamed(_actions, name, "action"); }

void ActionMap::Enable() { std::ranges::for_each(_actions, &InputAction::Enable); }

void ActionMap::Disable() { std::ranges::for_each(_actions, &InputAction::Disable); }

bool ActionMap::IsEnabled() const { return std::ranges::any_of(_actions, &InputAction::IsEnabled); }

ActionAsset::ActionAsset(std::string_view json) {
    const Data definition = Data::Parse(json);
    for (const Data& map : definition["maps"].Items()) _maps.emplace_back(*this, map);
    if (const Data* schemes = definition.Find("controlSchemes")) {
        for (const Data& scheme : schemes->Items()) _controlSchemes.push_back(scheme["name"].AsString());
    }
}

ActionMap& ActionAsset::FindMap(std::string_view name) { return FindNamed(_maps, name, "action map"); }

std::vector<Ref<InputAction>> ActionAsset::Actions() {
    std::vector<Ref<InputAction>> actions;
    for (ActionMap& map : _maps) {
        for (InputAction& action : map._actions) actions.emplace_back(&action);
    }
    return actions;
}

// Compared by address, so an action of the same name in another asset does not count.
bool ActionAsset::Contains(const InputAction& action) const {
    return std::ranges::any_of(_maps, [&](const ActionMap& map) {
        return std::ranges::any_of(map._actions, [&](const InputAction& own) { return &own == &action; });
    });
}

void ActionAsset::Enable() { std::ranges::for_each(_maps, &ActionMap::Enable); }

void ActionAsset::Disable() { std::ranges::for_each(_maps, &ActionMap::Disable); }

// Both filters must pass, and one that is unset lets everything through. An empty device list is
// not the same as an unset one: it admits nothing.
bool ActionAsset::Admits(const InputBinding::Part& part) const {
    if (_devices && std::ranges::count(*_devices, part.control.Device()) == 0) return false;
    return !_bindingMask || std::ranges::count(part.groups, *_bindingMask) > 0;
}

}  // namespace Platform
