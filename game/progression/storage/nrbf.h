#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The part of the MS-NRBF record format that the data files use: classes with integer, boolean and object members,
/// and one-dimensional arrays of objects.
namespace Nrbf {

/// The bytes are not a well-formed graph of the expected classes.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Class;

struct Member {
    enum class Kind { Int32, Boolean, Object, Array };

    std::string_view Name;
    Kind Holds = Kind::Int32;
    const Class* Type = nullptr;  // of the object, or of the array's items
};

/// A class that may appear in a graph.
struct Class {
    enum class Semantics { Reference, Value };  // a value is written in place, a reference after its holder

    std::string Name;
    std::string_view Library;  // empty for a system class
    std::vector<Member> Members;
    Semantics WrittenAs = Semantics::Reference;
};

/// What a member or an array slot holds.
struct Value {
    enum class Kind : std::uint8_t { Null, Int32, Boolean, Object };

    static Value Int32(std::int32_t number) { return {Kind::Int32, number}; }
    static Value Boolean(bool flag) { return {Kind::Boolean, flag ? 1 : 0}; }

    /// Both throw a FormatError when the value is of another kind.
    std::int32_t AsInt32() const;
    bool AsBoolean() const;

    Kind Holds = Kind::Null;
    std::int32_t Number = 0;  // for an object, its index in the graph
};

struct Object {
    const Class* Type = nullptr;  // of an array: the class of its items
    bool IsArray = false;
    std::int32_t Length = 0;  // of an array

    /// An instance's members in the order of its class. Of an array only the items before its first null, so that
    /// spare capacity costs no memory.
    std::vector<Value> Values;
};

struct Graph {
    /// Trailing members may be left out, provided that all instances of the class leave out the same.
    Value AddInstance(const Class& type, std::vector<Value> members);
    Value AddArray(const Class& itemType, std::vector<Value> items, std::int32_t length);

    /// These throw a FormatError when the value is anything else.
    const Object& Instance(Value value) const;
    std::span<const Value> MembersOf(Value value, const Class& type) const;
    const Object& Array(Value value, const Class& itemType) const;

    std::vector<Object> Objects;
    Value Root;
};

/// Reads up to the message end and ignores what follows. Takes untrusted bytes: it builds only `knownClasses`, and
/// its time and memory are bounded whatever lengths the bytes claim. Throws a FormatError.
Graph Read(std::span<const std::uint8_t> bytes, std::span<const Class* const> knownClasses);

/// Lays records out and numbers objects as a standard writer does.
std::vector<std::uint8_t> Write(const Graph& graph);

}  // namespace Nrbf
