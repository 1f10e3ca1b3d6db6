/*
 * Flattens templates: `Expand` starts from a copy of the object named by "from", or from an empty
 * one, and merges the description's own keys over it. `Merge` treats components and children as
 * lists to be matched up, replaces other keys, and applies "overrides" last. Children go back
 * through `Expand` or `Merge`, so nested includes are resolved too. `Included` keeps each finished
 * template, and `_chain` holds the files in progress to detect cycles.
 */
#include <cctype>

#include "platform/resources/includes_private.h"
#include "platform/resources/resources.h"

namespace Platform {
namespace {

// Adds an empty list when the key is absent, so even a search may leave an empty "children"
// behind. The reference is valid until the object's members change.
std::vector<Data>& ListOf(Data& object, std::string_view key) {
    Data* list = object.Find(key);
    return (list ? *list : object.Set(key, Data::EmptyArray())).Items();
}

bool HasText(const Data& object, std::string_view key, std::string_view text) {
    const Data* value = object.Find(key);
    return value && value->AsString() == text;
}

// Pairs each change with the first inherited component of its type that is not yet taken. With two
// inherited Box components and three Box changes, the first two changes go to them in order and
// the third is appended. `changed` keeps its first size, so appended components are not matched
// again.
void MergeComponents(Data& object, const Data& changes) {
    std::vector<Data>& components = ListOf(object, "components");
    std::vector<bool> changed(components.size());
    for (const Data& change : changes.Items()) {
        const std::string& type = change["type"].AsString();
        std::size_t index = 0;
        while (index < changed.size() && (changed[index] || !HasText(components[index], "type", type))) ++index;
        if (index == changed.size()) {
            components.push_back(change);
            continue;
        }
        changed[index] = true;
        for (const auto& [field, value] : change.Members()) components[index].Set(field, value);
    }
}

// Each part of the path must name a direct child. If the rest of "Arm/Hand" is not found under one
// "Arm", the next child called "Arm" is tried.
Data* FindChild(Data& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Data& child : ListOf(object, "children")) {
        if (!HasText(child, "name", path.substr(0, slash))) continue;
        if (Data* found = slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

/// The shallowest match.
Data* FindDescendant(Data& object, std::string_view path) {
    std::vector<Data*> queue{&object};
    for (std::size_t index = 0; index < queue.size(); ++index) {
        if (Data* found = FindChild(*queue[index], path)) return found;
        for (Data& child : ListOf(*queue[index], "children")) queue.push_back(&child);
    }
    return nullptr;
}

}  // namespace

// Without a slash `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
std::string DefaultObjectName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

Data IncludeExpander::Expand(const Data& description) {
    const auto expand = [&] {
        const Data* from = description.Find("from");
        // This copies the cached template, so the merge below does not alter what later includes
        // receive.
        Data object = from ? Included(from->AsString()) : Data::EmptyObject();
        Merge(object, description);
        return object;
    };
    const Data* name = description.Find("name");
    return name ? ReadingAt("object \"" + name->AsString() + '"', expand) : expand();
}

const Data& IncludeExpander::Included(const std::string& path) {
    if (const auto found = _expanded.find(path); found != _expanded.end()) return found->second;
    return ReadingAt("from " + path, [&]() -> const Data& {
        // A file enters `_expanded` only once it is finished, so a cycle misses the cache and is
        // caught here instead of recursing without end.
        if (std::ranges::find(_chain, path) != _chain.end()) throw DataError("the file includes itself");
        const std::optional<Data> description = Resources::ReadData(path);
        if (!description) throw DataError("there is no such template");

        _chain.push_back(path);
        Data object = Expand(*description);
        _chain.pop_back();
        // Looks at the file's own description, not the merged object: a template that takes its
        // contents from another gets its own file's name, not the inherited one.
        if (!description->Find("name")) object.Set("name", DefaultObjectName(path));
        return _expanded.emplace(path, std::move(object)).first->second;
    });
}

void IncludeExpander::Merge(Data& object, const Data& changes) {
    for (const auto& [key, value] : changes.Members()) {
        if (key == "components") {
            MergeComponents(object, value);
        } else if (key == "children") {
            MergeChildren(object, value);
        } else if (key != "from" && key != "overrides") {
            object.Set(key, value);
        }
    }
    // Done after the loop wherever the key stands, so that overrides can also reach children added
    // by the same description.
    if (const Data* overrides = changes.Find("overrides")) {
        for (const auto& [path, shortChanges] : overrides->Members()) Override(object, path, shortChanges);
    }
}

void IncludeExpander::MergeChildren(Data& object, const Data& changes) {
    std::vector<Data>& children = ListOf(object, "children");
    // Matching stops at the children that were there at the start, so two new children of the same
    // name both stay. `end` is worked out anew for each change because `push_back` may move the
    // list.
    const std::ptrdiff_t inherited = std::ssize(children);
    for (const Data& change : changes.Items()) {
        const Data* name = change.Find("name");
        const auto end = children.begin() + inherited;
        const auto same = std::find_if(
            children.begin(), end, [&](const Data& child) { return name && HasText(child, "name", name->AsString()); });
        if (same == end) {
            children.push_back(Expand(change));
        } else if (change.Find("from")) {
            *same = Expand(change);
        } else {
            Merge(*same, change);
        }
    }
}

void IncludeExpander::Override(Data& object, const std::string& path, const Data& shortChanges) {
    Data* target = path == "." ? &object : FindDescendant(object, path);
    if (!target) throw DataError(fmt::format("there is no object \"{}\" to override", path));

    Data changes = Data::EmptyObject();
    for (const auto& [key, value] : shortChanges.Members()) {
        // A key with a capital first letter is short for a component: {"Light": {"range": 5}}
        // becomes a "components" entry with range 5 and type "Light". The rest are ordinary object
        // keys.
        if (std::isupper(static_cast<unsigned char>(key[0]))) {
            ListOf(changes, "components").emplace_back(value).Set("type", key);
        } else {
            changes.Set(key, value);
        }
    }
    Merge(*target, changes);
}

}  // namespace Platform
