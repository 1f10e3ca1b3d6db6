/*
 * Serializes a Graph into bytes, starting at its root. A queue holds the objects that have an id
 * but are not written yet; writing one can add those it refers to, and the message ends when the
 * queue is empty. Objects that the root does not lead to are left out. Classes and libraries are
 * declared where they are first needed and named by id afterwards, so the order of the writes
 * decides every id.
 */
#include <map>
#include <queue>

#include "game/progression/storage/nrbf.h"
#include "game/progression/storage/nrbf_records.h"

namespace Nrbf {
namespace {

/// Objects and libraries draw their ids from one counter, as they are first met; a value's id is negated.
/// Referenced objects follow their holder, breadth first.
class Writer {
public:
    explicit Writer(const Graph& graph) : _graph(graph), _ids(graph.Objects.size()) {}

    std::vector<std::uint8_t> WriteMessage() && {
        constexpr std::int32_t NoRemotingHeaders = -1;
        Tag(Record::Header);
        // The root must be an object. It is scheduled before anything else draws an id, so it gets
        // 1.
        Int32(Schedule(_graph.Root));
        Int32(NoRemotingHeaders);
        Int32(MajorVersion);
        Int32(MinorVersion);
        // An entry is popped only after its object is written; meanwhile more may be queued behind
        // it.
        for (; !_scheduled.empty(); _scheduled.pop()) {
            const Object& object = _graph.Objects[_scheduled.front()];
            const std::int32_t id = _ids[_scheduled.front()];
            object.IsArray ? WriteArray(object, id) : WriteInstance(object, id);
        }
        Tag(Record::MessageEnd);
        return std::move(_bytes);
    }

private:
    // The cast keeps the low eight bits, and Int32 and Name rely on that to cut their numbers into
    // bytes.
    void Tag(auto tag) { _bytes.push_back(static_cast<std::uint8_t>(tag)); }

    void Int32(std::int32_t number) {
        for (int shift = 0; shift < 32; shift += 8) Tag(static_cast<std::uint32_t>(number) >> shift);
    }

    void Name(std::string_view name) {
        std::size_t length = name.size();
        // Low seven bits first, with the top bit set while more follow: 300 is written as AC 02.
        for (; length >= 0x80; length >>= 7) Tag(length | 0x80);
        Tag(length);
        _bytes.insert(_bytes.end(), name.begin(), name.end());
    }

    std::int32_t Schedule(Value reference) {
        const auto index = static_cast<std::size_t>(reference.Number);
        // The id is given out when an object is first met, not when it is written, so shared and
        // circular references find it and the object is queued once.
        if (_ids[index] == 0) {
            _ids[index] = _nextId++;
            _scheduled.push(index);
        }
        return _ids[index];
    }

    void DeclareLibraryOf(const Class& type) {
        // The map keys are views of the class's own string, so the classes must outlive the
        // writer.
        if (type.Library.empty() || _libraryIds.contains(type.Library)) return;
        _libraryIds[type.Library] = _nextId;
        Tag(Record::BinaryLibrary);
        Int32(_nextId++);
        Name(type.Library);
    }

    static BinaryType KindOf(const Class& type) {
        return type.Library.empty() ? BinaryType::SystemClass : BinaryType::Class;
    }

    void WriteLibraryId(const Class& type) {
        if (!type.Library.empty()) Int32(_libraryIds.at(type.Library));
    }

    // Primitives return early because they have neither a name nor a library. An array is named
    // after its item class plus "[]" and belongs to the item's library.
    void WriteMemberType(const Member& member) {
        switch (member.Holds) {
            case Member::Kind::Int32: return Tag(PrimitiveType::Int32);
            case Member::Kind::Boolean: return Tag(PrimitiveType::Boolean);
            case Member::Kind::Object: Name(member.Type->Name); break;
            case Member::Kind::Array: Name(member.Type->Name + "[]"); break;
        }
        WriteLibraryId(*member.Type);
    }

    void DeclareClass(const Class& type, std::span<const Member> members, std::int32_t id) {
        // Libraries are records of their own, so all that this declaration mentions must be out
        // before its tag; WriteLibraryId throws for one that is not.
        DeclareLibraryOf(type);
        for (const Member& member : members) {
            if (member.Type) DeclareLibraryOf(*member.Type);
        }
        Tag(type.Library.empty() ? Record::SystemClassWithMembersAndTypes : Record::ClassWithMembersAndTypes);
        Int32(id);
        Name(type.Name);
        Int32(static_cast<std::int32_t>(members.size()));
        for (const Member& member : members) Name(member.Name);
        for (const Member& member : members) Tag(member.Type ? KindOf(*member.Type) : BinaryType::Primitive);
        for (const Member& member : members) WriteMemberType(member);
        WriteLibraryId(type);
    }

    void WriteInstance(const Object& object, std::int32_t id) {
        // Only the first instance of a class carries its declaration, and emplace leaves that
        // entry alone for later ones.
        const auto [declaration, isFirst] = _declaringIds.emplace(object.Type->Name, id);
        if (isFirst) {
            // An object may hold fewer values than its class has members; then only the leading
            // members are declared. Later instances reuse this declaration, so they must hold the
            // same number of values.
            DeclareClass(*object.Type, std::span(object.Type->Members).first(object.Values.size()), id);
        } else {
            Tag(Record::ClassWithId);
            Int32(id);
            Int32(declaration->second);
        }
        for (const Value value : object.Values) WriteValue(value);
    }

    void WriteArray(const Object& array, std::int32_t id) {
        constexpr std::int32_t Rank = 1;
        DeclareLibraryOf(*array.Type);
        Tag(Record::BinaryArray);
        Int32(id);
        Tag(ArrayShape::Single);
        Int32(Rank);
        Int32(array.Length);
        Tag(KindOf(*array.Type));
        Name(array.Type->Name);
        WriteLibraryId(*array.Type);
        for (const Value item : array.Values) WriteValue(item);
        // The unused end of the array becomes nulls: with Length 8 and five items, one run of
        // three.
        WriteNulls(array.Length - static_cast<std::int32_t>(array.Values.size()));
    }

    void WriteNulls(std::int32_t count) {
        // Picks the shortest form: one null is a bare tag, 2 to 255 take a count byte, more take
        // an Int32. Zero writes nothing.
        if (count == 1) {
            Tag(Record::ObjectNull);
        } else if (count > 0xff) {
            Tag(Record::ObjectNullMultiple);
            Int32(count);
        } else if (count > 1) {
            Tag(Record::ObjectNullMultiple256);
            Tag(count);
        }
    }

    void WriteValue(Value value) {
        switch (value.Holds) {
            case Value::Kind::Null: return WriteNulls(1);
            case Value::Kind::Int32: return Int32(value.Number);
            case Value::Kind::Boolean: return Tag(value.Number);
            case Value::Kind::Object: break;
        }
        const Object& object = _graph.Objects[static_cast<std::size_t>(value.Number)];
        if (!object.IsArray && object.Type->WrittenAs == Class::Semantics::Value) {
            // Instances of value classes are written in place, once for each place that holds
            // them. They still use up a number of the shared counter: with 5 next, the id is -5
            // and the following one 6.
            return WriteInstance(object, -_nextId++);
        }
        Tag(Record::MemberReference);
        // Other objects leave only their id here and are written when their turn in the queue
        // comes.
        Int32(Schedule(value));
    }

    const Graph& _graph;
    std::vector<std::int32_t> _ids;  // by object index; 0 until scheduled
    std::queue<std::size_t> _scheduled;
    std::map<std::string_view, std::int32_t> _libraryIds;
    std::map<std::string_view, std::int32_t> _declaringIds;  // by class name: the instance that declared it
    // Starts at 1 because 0 in _ids means not scheduled.
    std::int32_t _nextId = 1;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace

std::vector<std::uint8_t> Write(const Graph& graph) { return Writer(graph).WriteMessage(); }

}  // namespace Nrbf
