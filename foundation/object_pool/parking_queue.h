#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/maths.h"
#include "platform/core/object.h"

namespace Quorvane {

/// Where pools keep their parked objects: far from every camera.
inline constexpr Platform::Vector3 ParkingSpot{1000.0f, 1000.0f, 0.0f};

/// Parked objects, first in, first out. Taking and parking allocate nothing once it has held that many.
template <class T>
class ParkingQueue {
public:
    void Reserve(std::size_t count) { _parked.reserve(count); }
    void Park(T& item) { _parked.emplace_back(&item); }
    bool Contains(T& item) const { return std::ranges::count(_parked, Platform::Ref<T>(&item)) > 0; }

    /// The oldest one that still lives; empty when there is none. Destroyed ones are dropped.
    Platform::Ref<T> Take() {
        const auto oldest = std::ranges::find_if(_parked, [](const Platform::Ref<T>& item) { return item.Get(); });
        const Platform::Ref<T> taken = oldest == _parked.end() ? nullptr : *oldest;
        _parked.erase(_parked.begin(), taken ? oldest + 1 : oldest);
        return taken;
    }

private:
    std::vector<Platform::Ref<T>> _parked;
};

}  // namespace Quorvane
