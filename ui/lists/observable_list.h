#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/core/event.h"

namespace Quorvane::UI::Core {

/// A list that tells when it has changed; only `Insert` goes unannounced.
template <class T>
class ObservableList {
public:
    Platform::Event<> Changed;

    int Count() const { return static_cast<int>(_items.size()); }
    const T& operator[](int index) const { return _items.at(index); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Set(int index, T item) {
        _items.at(index) = std::move(item);
        Changed.Raise();
    }

    void Add(T item) {
        _items.push_back(std::move(item));
        Changed.Raise();
    }

    void Insert(int index, T item) { _items.insert(Position(index, Count()), std::move(item)); }

    bool Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        const bool removed = found != _items.end();
        if (removed) _items.erase(found);
        Changed.Raise();
        return removed;
    }

    void RemoveAt(int index) {
        _items.erase(Position(index, Count() - 1));
        Changed.Raise();
    }

    void Clear() {
        _items.clear();
        Changed.Raise();
    }

private:
    auto Position(int index, int highest) {
        if (index < 0 || index > highest) throw std::out_of_range("index");
        return _items.begin() + index;
    }

    std::vector<T> _items;
};

}  // namespace Quorvane::UI::Core
