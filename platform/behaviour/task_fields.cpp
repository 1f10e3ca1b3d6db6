/*
 * Looks up a node's members and the tree's variables for the binding templates, noting each name
 * asked for so that unknown members can be reported.
 */
#include "platform/behaviour/task_fields.h"

namespace Platform {

const Data* TaskFields::Take(std::string_view name) {
    _taken.push_back(name);
    return _node.Find(name);
}

void TaskFields::RequireAllTaken() const {
    for (const Data::Member& member : _node.Members()) {
        if (member.key != "//" && std::ranges::find(_taken, member.key) == _taken.end()) {
            throw DataError("there is no field \"" + member.key + "\"");
        }
    }
}

// "$Speed" finds the variable Speed or throws; a constant gives null; an absent field tries its
// own name and may find nothing.
std::any* TaskFields::FindVariable(std::string_view field, const Data* given) {
    if (given && !(given->Is(Data::Kind::String) && given->AsString().starts_with('$'))) return nullptr;
    const std::string_view name = given ? std::string_view(given->AsString()).substr(1) : field;
    if (const auto found = _variables.find(name); found != _variables.end()) return &found->second;
    if (given) throw DataError(fmt::format("there is no variable \"{}\"", name));
    return nullptr;
}

}  // namespace Platform
