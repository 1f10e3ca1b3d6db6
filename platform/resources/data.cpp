/*
 * Holds a JSON-like value as a tree and converts it from and to text through the JSON library.
 * Parse and ToJson each go through the library's own tree, which does not leave this file. Readers
 * ask for the kind they expect and get a DataError when the value is of another. Members stay in
 * the order in which they were added, and are found by a linear search.
 */
#include "platform/resources/data.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

// The limit is enforced while the text is parsed, so it also bounds how deep FromJson recurses
// afterwards.
constexpr int MaxDepth = 100;

// The kind's numeric value is the index, so the names must stay in the order of the enumerators.
const char* NameOf(Data::Kind kind) {
    constexpr const char* Names[] = {"null", "true or false", "a number", "a string", "a list", "an object"};
    return Names[static_cast<int>(kind)];
}

// NaN fails the first comparison, as it is not equal to itself. Infinity passes that one but fails
// the range, as does 2147483648.
bool IsInt(double number) {
    return number == std::floor(number) && number >= std::numeric_limits<int>::min() &&
           number <= std::numeric_limits<int>::max();
}

Data FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Every number becomes a double, so whole numbers beyond 2^53 can lose digits:
    // 9007199254740993 is read as 9007199254740992.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_null()) return {};
    Data data = json.is_array() ? Data::EmptyArray() : Data::EmptyObject();
    for (auto item = json.begin(); item != json.end(); ++item) {
        if (json.is_array()) {
            data.Items().push_back(FromJson(*item));
        } else {
            data.Set(item.key(), FromJson(*item));
        }
    }
    return data;
}

Json ToJsonValue(const Data& data) {
    if (data.Is(Data::Kind::Bool)) return data.AsBool();
    // Whole numbers in the range of int are written without a fraction: 3.0 becomes 3. Others are
    // written as doubles.
    if (data.Is(Data::Kind::Number)) return IsInt(data.AsNumber()) ? Json(data.AsInt()) : Json(data.AsNumber());
    if (data.Is(Data::Kind::String)) return data.AsString();
    // A null matches no branch below and leaves this as it is, which is JSON's null.
    Json json;
    if (data.Is(Data::Kind::Array)) {
        json = Json::array();
        for (const Data& item : data.Items()) json.push_back(ToJsonValue(item));
    } else if (data.Is(Data::Kind::Object)) {
        json = Json::object();
        for (const auto& [key, value] : data.Members()) json[key] = ToJsonValue(value);
    }
    return json;
}

}  // namespace

Data::Data() = default;
Data::Data(bool value) : _kind(Kind::Bool), _number(value) {}
Data::Data(double value) : _kind(Kind::Number), _number(value) {}
Data::Data(int value) : _kind(Kind::Number), _number(value) {}
Data::Data(std::string value) : _kind(Kind::String), _string(std::move(value)) {}
// Without this overload a string literal would turn into a bool, since that conversion is
// preferred to one through std::string.
Data::Data(const char* value) : Data(std::string(value)) {}
Data::Data(const Data&) = default;
Data::Data(Data&&) noexcept = default;
Data& Data::operator=(const Data&) = default;
Data& Data::operator=(Data&&) noexcept = default;
Data::~Data() = default;

Data Data::EmptyArray() {
    Data data;
    data._kind = Kind::Array;
    return data;
}

Data Data::EmptyObject() {
    Data data;
    data._kind = Kind::Object;
    return data;
}

Data Data::Parse(std::string_view json) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > MaxDepth) throw DataError("nested too deeply");
        return true;
    };
    try {
        return FromJson(Json::parse(json, limitDepth));
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));  // after the library's error code
    }
}

// The text is a single line. Bytes that are not valid UTF-8 are replaced, where the library would
// throw by default.
std::string Data::ToJson() const { return ToJsonValue(*this).dump(-1, ' ', false, Json::error_handler_t::replace); }

void Data::Expect(Kind kind) const {
    if (_kind != kind) throw DataError(fmt::format("expected {}, found {}", NameOf(kind), NameOf(_kind)));
}

bool Data::AsBool() const {
    Expect(Kind::Bool);
    return _number != 0.0;
}

double Data::AsNumber() const {
    Expect(Kind::Number);
    return _number;
}

int Data::AsInt() const {
    // AsNumber checks the kind first, so a string is reported as the wrong kind and 1.5 as not
    // whole.
    if (!IsInt(AsNumber())) throw DataError(fmt::format("expected a whole number, found {}", _number));
    return static_cast<int>(_number);
}

const std::string& Data::AsString() const {
    Expect(Kind::String);
    return _string;
}

const std::vector<Data>& Data::Items() const {
    Expect(Kind::Array);
    return _items;
}

std::vector<Data>& Data::Items() {
    Expect(Kind::Array);
    return _items;
}

const std::vector<Data::Member>& Data::Members() const {
    Expect(Kind::Object);
    return _members;
}

const Data* Data::Find(std::string_view key) const {
    // Members throws unless this is an object, and through it so do both forms of Find, the index
    // operator and Set.
    const auto found = std::ranges::find(Members(), key, &Member::key);
    return found == _members.end() ? nullptr : &found->value;
}

Data* Data::Find(std::string_view key) { return const_cast<Data*>(std::as_const(*this).Find(key)); }

// Only an absent key throws; a member whose value is null is returned like any other.
const Data& Data::operator[](std::string_view key) const {
    if (const Data* value = Find(key)) return *value;
    throw DataError(fmt::format("\"{}\" is missing", key));
}

// An existing member keeps its place in the order. The returned reference, like those from Find,
// holds only until another member is added or removed, as the vector may move its elements.
Data& Data::Set(std::string_view key, Data value) {
    if (Data* existing = Find(key)) return *existing = std::move(value);
    _members.push_back({std::string(key), std::move(value)});
    return _members.back().value;
}

// Unlike Set, this does not check the kind: a value that is not an object has no members, so
// nothing happens.
void Data::Remove(std::string_view key) {
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
}

}  // namespace Platform
