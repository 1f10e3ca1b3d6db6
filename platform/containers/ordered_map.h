#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Platform {

/// A small map that iterates in the order of insertion. Look-up is linear: it is meant for a few dozen entries.
/// Adding or removing an entry invalidates pointers to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) TryAdd(key, value);
    }

    /// Null when the key is absent.
    Value* Find(const auto& key) { return FindIn(_entries, key); }
    const Value* Find(const auto& key) const { return FindIn(_entries, key); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// False, and nothing changes, when the key is already there.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        if (Value* found = Find(key)) return *found;
        return _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    std::size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& entries, const auto& key) {
        const auto found = std::ranges::find_if(entries, [&](const Entry& entry) { return entry.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }

    std::vector<Entry> _entries;
};

}  // namespace Platform
