#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

/// Data that is not what its reader expects. Readers further out put the file, object and field in front.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `read`, and puts `place` in front of the message of any error that it throws.
template <class Read>
decltype(auto) ReadingAt(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw DataError(std::string(place) + ": " + error.what());
    }
}

/// A JSON value whose objects keep their order. Asking for a kind that it is not throws `DataError`.
class Data {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };
    struct Member;

    Data();
    Data(bool value);
    Data(double value);
    Data(int value);
    Data(std::string value);
    Data(const char* value);
    Data(const Data&);
    Data(Data&&) noexcept;
    Data& operator=(const Data&);
    Data& operator=(Data&&) noexcept;
    ~Data();

    static Data EmptyArray();
    static Data EmptyObject();
    static Data Parse(std::string_view json);

    /// On one line. Bytes that are not UTF-8 become replacement characters.
    std::string ToJson() const;

    bool Is(Kind kind) const { return _kind == kind; }
    bool AsBool() const;
    double AsNumber() const;
    float AsFloat() const { return static_cast<float>(AsNumber()); }
    int AsInt() const;
    const std::string& AsString() const;
    const std::vector<Data>& Items() const;
    std::vector<Data>& Items();
    const std::vector<Member>& Members() const;

    /// An object's member; null when it has none of that name.
    const Data* Find(std::string_view key) const;
    Data* Find(std::string_view key);

    /// A member that must be there.
    const Data& operator[](std::string_view key) const;

    /// Replaces or adds a member, and returns it.
    Data& Set(std::string_view key, Data value);
    void Remove(std::string_view key);

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    double _number = 0.0;
    std::string _string;
    std::vector<Data> _items;
    std::vector<Member> _members;
};

struct Data::Member {
    std::string key;
    Data value;
};

}  // namespace Platform
