/*
 * Builds the object graph that sits between the byte format and the code that interprets it, and
 * checks every lookup in it. Adding an object appends it to Objects and hands back its index, so
 * an object's parts are added before the object itself. Lookups compare kind and class first and
 * throw FormatError on a mismatch.
 */
#include "game/progression/storage/nrbf.h"

namespace Nrbf {
namespace {

const Object& ObjectOf(const Graph& graph, Value value) {
    if (value.Holds != Value::Kind::Object) throw FormatError("an object is missing");
    // A negative number turns into a huge index, so at() throws for it as well.
    return graph.Objects.at(static_cast<std::size_t>(value.Number));
}

Value Add(Graph& graph, Object object) {
    graph.Objects.push_back(std::move(object));
    return {Value::Kind::Object, static_cast<std::int32_t>(graph.Objects.size() - 1)};
}

}  // namespace

std::int32_t Value::AsInt32() const {
    if (Holds != Kind::Int32) throw FormatError("an integer is missing");
    return Number;
}

bool Value::AsBoolean() const {
    if (Holds != Kind::Boolean) throw FormatError("a boolean is missing");
    return Number != 0;
}

Value Graph::AddInstance(const Class& type, std::vector<Value> members) {
    return Add(*this, {.Type = &type, .Values = std::move(members)});
}

Value Graph::AddArray(const Class& itemType, std::vector<Value> items, std::int32_t length) {
    return Add(*this, {.Type = &itemType, .IsArray = true, .Length = length, .Values = std::move(items)});
}

const Object& Graph::Instance(Value value) const {
    const Object& object = ObjectOf(*this, value);
    if (object.IsArray) throw FormatError("an array stands in place of an object");
    return object;
}

std::span<const Value> Graph::MembersOf(Value value, const Class& type) const {
    const Object& object = Instance(value);
    // Classes are compared by address: pass the very Class object the graph was built with, not an
    // equal copy.
    if (object.Type != &type) throw FormatError("expected " + type.Name + ", found " + object.Type->Name);
    return object.Values;
}

const Object& Graph::Array(Value value, const Class& itemType) const {
    const Object& object = ObjectOf(*this, value);
    if (!object.IsArray || object.Type != &itemType) throw FormatError("expected an array of " + itemType.Name);
    return object;
}

}  // namespace Nrbf
