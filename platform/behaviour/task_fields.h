#pragma once

#include <any>
#include <map>

#include "platform/resources/fields.h"

namespace Platform {

/// A task's value, which it keeps to itself unless its tree binds it to a variable that other tasks see too.
template <class T>
class Shared {
public:
    Shared(T value = {}) : _value(std::make_shared<T>(std::move(value))) {}

    T& operator*() const { return *_value; }
    T* operator->() const { return _value.get(); }

private:
    std::shared_ptr<T> _value;
};

/// The variables of one tree, by name. Each takes its type and first value from the first field that is bound to it.
using TreeVariables = std::map<std::string, std::any, std::less<>>;

/// Sets a task's fields from its node. A node gives a field a value, or binds it with "$Name" to a variable that the
/// tree declares; a field that the node does not mention is bound to the variable of its own name, if there is one.
class TaskFields {
public:
    TaskFields(const Data& node, TreeVariables& variables) : _node(node), _variables(variables) {}

    template <class T>
    void Bind(std::string_view name, Shared<T>& field) {
        ReadingAt(name, [&] {
            const Data* given = Take(name);
            if (std::any* variable = FindVariable(name, given)) {
                if (!variable->has_value()) *variable = field;
                if (variable->type() != typeid(field)) throw DataError("the variable holds another type");
                field = std::any_cast<Shared<T>>(*variable);
            } else if (given) {
                ReadConstant(*field, *given);
            }
        });
    }

    /// A field that is never shared.
    template <class T>
    void Read(std::string_view name, T& field) {
        if (const Data* given = Take(name)) ReadingAt(name, [&] { ReadValue(field, *given); });
    }

    /// The node's member of that name, which from now on counts as known; null when it has none.
    const Data* Take(std::string_view name);
    /// Throws for a member that nothing has taken.
    void RequireAllTaken() const;

private:
    std::any* FindVariable(std::string_view field, const Data* given);

    template <class T>
    static void ReadConstant(T& value, const Data& given) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            ReadValue(value, given);
        } else {
            throw DataError("it can only be bound to a variable");
        }
    }

    const Data& _node;
    TreeVariables& _variables;
    std::vector<std::string_view> _taken;
};

}  // namespace Platform
