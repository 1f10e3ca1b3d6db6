/*
 * Parses a serialized message into a Graph, accepting only the classes the caller names. Reader
 * pulls records one by one from ByteReader and descends into nested objects, storing each object
 * once its contents are read. While it reads, references hold the ids used in the file; after the
 * end record they are all turned into indexes into Graph::Objects. Damaged input ends in a
 * FormatError, and limits on records, depth and name length bound the work.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "game/progression/storage/nrbf.h"
#include "game/progression/storage/nrbf_records.h"

namespace Nrbf {
namespace {

// Real files hold a few dozen objects, nested three deep, under names of some 230 bytes.
constexpr int MaxRecords = 20'000;
// Top-level objects have depth 0, so nine levels pass and a tenth throws. The limit also bounds
// the recursion of ReadObject.
constexpr int MaxDepth = 8;
constexpr std::size_t MaxNameLength = 2048;

// Consumes the input from the front. It holds a view, and Name returns views into the same bytes,
// so the input must outlive both.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _rest(bytes) {}

    std::uint8_t Byte() { return Take(1)[0]; }

    template <class Enum>
    Enum Tag() {
        // The cast accepts every byte, including ones without an enumerator, so code that switches
        // on a tag needs a path for unknown values.
        return static_cast<Enum>(Byte());
    }

    std::int32_t Int32() {
        std::uint32_t bits = 0;
        int shift = 0;
        for (const std::uint8_t byte : Take(4)) {
            // Lowest byte first: 2C 01 00 00 gives 44 + 1 * 256 = 300.
            bits |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return static_cast<std::int32_t>(bits);
    }

    /// Prefixed by its length, seven bits a byte.
    std::string_view Name() {
        // Five groups of seven bits. Shifts 0 to 28 are read, and a fifth byte that still asks for
        // more throws. The sum can pass 32 bits, hence the 64-bit length.
        constexpr int MaxLengthBits = 35;
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift == MaxLengthBits) throw FormatError("a length does not end");
            const std::uint8_t byte = Byte();
            // The low seven bits carry the number and the top bit says that another byte follows:
            // AC 02 gives 44 + (2 << 7) = 300.
            length |= std::uint64_t{byte & 0x7fu} << shift;
            if ((byte & 0x80) == 0) break;
        }
        if (length > MaxNameLength) throw FormatError("a name is too long");
        const auto text = Take(length);
        return {reinterpret_cast<const char*>(text.data()), text.size()};
    }

private:
    std::span<const std::uint8_t> Take(std::size_t count) {
        // Comparing with what is left, rather than adding to a position, cannot overflow.
        if (count > _rest.size()) throw FormatError("the data ends early");
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::span<const std::uint8_t> _rest;
};

/// "List`1[[Item, Library, Version=1]]" becomes "List`1[[Item]]": libraries and versions vary between writers.
std::string WithoutQualifiers(std::string_view name) {
    std::string bare;
    bool inQualifier = false;
    for (const char character : name) {
        // A comma right after a bracket separates type arguments and is kept; any other starts a
        // qualifier that lasts until the next bracket. "[[A, X],[B, Y]]" becomes "[[A],[B]]", and
        // a plain "Lib, Version=1" becomes "Lib".
        if (character == ',' && !bare.ends_with(']')) inQualifier = true;
        if (character == ']') inQualifier = false;
        if (!inQualifier) bare += character;
    }
    return bare;
}

/// For a log line: a damaged name may hold anything.
std::string Printable(std::string_view name) {
    constexpr std::size_t MaxShown = 80;
    std::string shown(name.substr(0, MaxShown));
    // Bytes above 127 are replaced whether char is signed or not: they compare either below ' ' or
    // above '~'.
    std::ranges::replace_if(shown, [](char character) { return character < ' ' || character > '~'; }, '?');
    return shown;
}

// Serves a single message: ReadMessage moves the graph out and can be called only on an rvalue.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, std::span<const Class* const> knownClasses) : _bytes(bytes) {
        // Keys are stripped the same way as the names looked up later. If two classes share a
        // stripped name, the first one stays.
        for (const Class* type : knownClasses) _knownClasses.emplace(WithoutQualifiers(type->Name), type);
    }

    Graph ReadMessage() && {
        const std::int32_t rootId = ReadHeader();
        // The returned values are dropped, because top-level objects are found through their ids.
        for (Record record = NextRecord(); record != Record::MessageEnd; record = NextRecord()) ReadObject(record, 0);

        _graph.Root = {Value::Kind::Object, rootId};
        // Resolving waits for the end of the message, since a reference may point to an object
        // that comes later. Each value must pass through here exactly once; a second pass would
        // take an index for an id.
        Resolve(_graph.Root);
        for (Object& object : _graph.Objects) {
            for (Value& value : object.Values) Resolve(value);
        }
        return std::move(_graph);
    }

private:
    /// A member as the file declares it.
    struct StoredMember {
        std::size_t Index = 0;  // among the members of the known class
        // Empty when the value is stored as a record of its own instead of bare bytes.
        std::optional<PrimitiveType> Primitive;
    };

    // Members keep the order of the file, which is the order in which the values of every instance
    // follow.
    struct StoredClass {
        const Class* Type = nullptr;
        std::vector<StoredMember> Members;
    };

    // Name and Library stay empty for primitives and plain objects. Arrays look up their item
    // class by them; class members use only Primitive.
    struct StoredType {
        std::optional<PrimitiveType> Primitive;
        std::string_view Name;
        std::string_view Library;
    };

    std::int32_t ReadHeader() {
        if (_bytes.Tag<Record>() != Record::Header) throw FormatError("the header is missing");
        const std::int32_t rootId = _bytes.Int32();
        _bytes.Int32();  // the id of the remoting headers, which files do not have
        // The operands run left to right, so the major number is read first and the minor one
        // after it.
        if (_bytes.Int32() != MajorVersion || _bytes.Int32() != MinorVersion) throw FormatError("unknown version");
        return rootId;
    }

    /// A library may be declared in front of any record.
    Record NextRecord() {
        while (true) {
            // Library declarations and the end record count too. One record adds at most one
            // object, so this also limits how large the graph can grow.
            if (++_recordCount > MaxRecords) throw FormatError("too many records");
            const auto record = _bytes.Tag<Record>();
            if (record != Record::BinaryLibrary) return record;
            const std::int32_t id = _bytes.Int32();
            _libraries[id] = _bytes.Name();
        }
    }

    std::string_view ReadLibrary() {
        const auto library = _libraries.find(_bytes.Int32());
        if (library == _libraries.end()) throw FormatError("a library is not declared");
        return library->second;
    }

    const Class& KnownClass(std::string_view name, std::string_view library) const {
        const auto known = _knownClasses.find(WithoutQualifiers(name));
        // A system class comes with an empty library, so it cannot pass for a class of the same
        // name that has one.
        if (known == _knownClasses.end() || WithoutQualifiers(known->second->Library) != WithoutQualifiers(library)) {
            throw FormatError("unknown class " + Printable(name));
        }
        return *known->second;
    }

    StoredType ReadType(BinaryType kind) {
        StoredType type;
        switch (kind) {
            case BinaryType::Primitive: type.Primitive = _bytes.Tag<PrimitiveType>(); return type;
            case BinaryType::Object: return type;
            case BinaryType::SystemClass: type.Name = _bytes.Name(); return type;
            case BinaryType::Class:
                type.Name = _bytes.Name();
                type.Library = ReadLibrary();
                return type;
        }
        throw FormatError("unsupported member type");
    }

    // The parts must be read in stored order: all names, all kinds, the details of each kind, and
    // last the library of the class itself.
    StoredClass ReadClass(Record record) {
        constexpr std::int32_t MaxMembers = 16;
        const std::string_view name = _bytes.Name();
        const std::int32_t count = _bytes.Int32();
        // Checked before the vectors are sized by it.
        if (count < 0 || count > MaxMembers) throw FormatError("a class has too many members");

        std::vector<std::string_view> names(static_cast<std::size_t>(count));
        std::vector<BinaryType> kinds(names.size());
        std::ranges::generate(names, [&] { return _bytes.Name(); });
        std::ranges::generate(kinds, [&] { return _bytes.Tag<BinaryType>(); });

        StoredClass stored;
        for (const BinaryType kind : kinds) stored.Members.push_back({.Primitive = ReadType(kind).Primitive});
        stored.Type = &KnownClass(name, record == Record::ClassWithMembersAndTypes ? ReadLibrary() : "");

        const std::vector<Member>& members = stored.Type->Members;
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto member = std::ranges::find(members, names[i], &Member::Name);
            // Members may come in any order: if the file has b, a and the class has a, b, the
            // indexes are 1 and 0. Unknown and repeated names throw, while a member the file
            // leaves out is accepted and keeps its default value.
            if (member == members.end() || std::ranges::count(names, names[i]) > 1) {
                throw FormatError("unexpected member " + Printable(names[i]));
            }
            stored.Members[i].Index = static_cast<std::size_t>(member - members.begin());
        }
        return stored;
    }

    Value ReadPrimitive(PrimitiveType type) {
        switch (type) {
            case PrimitiveType::Boolean: return Value::Boolean(_bytes.Byte() != 0);
            case PrimitiveType::Int32: return Value::Int32(_bytes.Int32());
        }
        // Reached by type bytes without an enumerator, which Tag lets through.
        throw FormatError("unsupported primitive type");
    }

    /// Until the message has ended, an object value holds the file's id, not an index.
    Value ReadValue(Record record, int depth) {
        switch (record) {
            case Record::ObjectNull: return {};
            case Record::MemberPrimitiveTyped: return ReadPrimitive(_bytes.Tag<PrimitiveType>());
            case Record::MemberReference: return {Value::Kind::Object, _bytes.Int32()};
            // Everything else must be an object stored in place. This is the only spot where depth
            // grows, so arrays and instances each count as one level.
            default: return ReadObject(record, depth + 1);
        }
    }

    Value ReadObject(Record record, int depth) {
        if (depth > MaxDepth) throw FormatError("objects are nested too deeply");
        const std::int32_t id = _bytes.Int32();
        Object object = record == Record::BinaryArray ? ReadArray(depth) : ReadInstance(ClassOf(record, id), depth);
        // The index is taken after the contents are read, because nested objects have been
        // appended by then. If object 1 holds object 2 in place, 2 gets index 0 and 1 gets index
        // 1.
        if (!_indexById.emplace(id, static_cast<std::int32_t>(_graph.Objects.size())).second) {
            throw FormatError("two objects share an id");
        }
        _graph.Objects.push_back(std::move(object));
        return {Value::Kind::Object, id};
    }

    // A class has no id of its own: later instances name the object that first declared it. The
    // returned reference stays valid while nested objects declare more classes, as std::map does
    // not move its entries.
    const StoredClass& ClassOf(Record record, std::int32_t objectId) {
        if (record == Record::ClassWithId) {
            const auto declared = _classesById.find(_bytes.Int32());
            if (declared == _classesById.end()) throw FormatError("a class is not declared");
            return declared->second;
        }
        if (record != Record::ClassWithMembersAndTypes && record != Record::SystemClassWithMembersAndTypes) {
            throw FormatError("unexpected record " + std::to_string(static_cast<int>(record)));
        }
        // For a repeated id the first declaration stays; the message then fails, since ReadObject
        // refuses two objects with one id.
        return _classesById.emplace(objectId, ReadClass(record)).first->second;
    }

    Object ReadInstance(const StoredClass& stored, int depth) {
        // One value for each member of the known class, so callers can index by its order whatever
        // the file declares.
        Object object{.Type = stored.Type, .Values = std::vector<Value>(stored.Type->Members.size())};
        for (const StoredMember& member : stored.Members) {
            object.Values[member.Index] =
                member.Primitive ? ReadPrimitive(*member.Primitive) : ReadValue(NextRecord(), depth);
        }
        return object;
    }

    Object ReadArray(int depth) {
        if (_bytes.Tag<ArrayShape>() != ArrayShape::Single || _bytes.Int32() != 1) {
            throw FormatError("unsupported array shape");
        }
        const std::int32_t length = _bytes.Int32();
        // The length is not used to reserve memory, so a short file that claims a huge array costs
        // nothing up front.
        if (length < 0) throw FormatError("an array has a negative length");
        const StoredType itemType = ReadType(_bytes.Tag<BinaryType>());
        Object array{.Type = &KnownClass(itemType.Name, itemType.Library), .IsArray = true, .Length = length};

        // Values keeps only the items before the first null, and Length keeps the full size. For
        // A, null, B, null that is Values {A} and Length 4. B is still read, to stay in step with
        // the stream and to register its id.
        bool pastFirstNull = false;
        for (std::int32_t remaining = length; remaining > 0;) {
            const Record record = NextRecord();
            if (const auto nulls = ReadNullRun(record)) {
                // An empty run is refused, and a longer one than the rest of the array would push
                // remaining below zero.
                if (*nulls <= 0 || *nulls > remaining) throw FormatError("a run of nulls does not fit its array");
                remaining -= *nulls;
                pastFirstNull = true;
                continue;
            }
            const Value item = ReadValue(record, depth);
            if (!pastFirstNull) array.Values.push_back(item);
            --remaining;
        }
        return array;
    }

    std::optional<std::int32_t> ReadNullRun(Record record) {
        switch (record) {
            case Record::ObjectNull: return 1;
            case Record::ObjectNullMultiple256: return _bytes.Byte();
            case Record::ObjectNullMultiple: return _bytes.Int32();
            default: return std::nullopt;
        }
    }

    // Numbers, booleans and nulls pass through unchanged.
    void Resolve(Value& value) const {
        if (value.Holds != Value::Kind::Object) return;
        const auto target = _indexById.find(value.Number);
        if (target == _indexById.end()) throw FormatError("a reference has no target");
        value.Number = target->second;
    }

    ByteReader _bytes;
    std::map<std::string, const Class*> _knownClasses;
    // Views into the input bytes, by library id.
    std::map<std::int32_t, std::string_view> _libraries;
    // Keyed by the id of the declaring object.
    std::map<std::int32_t, StoredClass> _classesById;
    // From the id in the file to the position in _graph.Objects.
    std::map<std::int32_t, std::int32_t> _indexById;
    int _recordCount = 0;
    Graph _graph;
};

}  // namespace

// The graph keeps pointers to the known classes, so these must outlive it.
Graph Read(std::span<const std::uint8_t> bytes, std::span<const Class* const> knownClasses) {
    return Reader(bytes, knownClasses).ReadMessage();
}

}  // namespace Nrbf
