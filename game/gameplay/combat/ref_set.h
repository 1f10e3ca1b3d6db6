#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/object.h"

namespace Ravelmark::Gameplay {

/// A handful of objects, each once, in the order in which they were added. Clearing keeps the room.
template <class T>
class RefSet {
public:
    bool Contains(const Platform::Ref<T>& item) const { return std::ranges::find(_items, item) != _items.end(); }

    /// False when it was there already.
    bool Add(const Platform::Ref<T>& item) {
        if (Contains(item)) return false;
        _items.push_back(item);
        return true;
    }

    void Remove(const Platform::Ref<T>& item) { std::erase(_items, item); }
    void RemoveIf(auto predicate) { std::erase_if(_items, predicate); }
    void Clear() { _items.clear(); }

    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    std::vector<Platform::Ref<T>> _items;
};

}  // namespace Ravelmark::Gameplay
