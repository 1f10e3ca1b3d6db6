#pragma once

#include <algorithm>
#include <array>

#include "ui/core/controls.h"

namespace Quorvane::UI {

/// The controls under one point, in the order in which they were found. It lives in place: there is one each frame.
class ControlSet {
public:
    void Add(Platform::Ref<IControl> control) {
        if (_count < Capacity && !Contains(control)) _controls[_count++] = control;
    }
    bool Contains(Platform::Ref<IControl> control) const { return std::find(begin(), end(), control) != end(); }

    bool empty() const { return _count == 0; }
    const Platform::Ref<IControl>* begin() const { return _controls.data(); }
    const Platform::Ref<IControl>* end() const { return begin() + _count; }

private:
    static constexpr std::size_t Capacity = 30;  // three for each collider that a hit test can find

    std::array<Platform::Ref<IControl>, Capacity> _controls;
    std::size_t _count = 0;
};

struct RaycastResult {
    static RaycastResult Empty() { return {}; }

    ControlSet Controls;
    Platform::Vector3 WorldPosition;
    bool IsValid = false;  // some collider lies under the point, with or without a control
};

}  // namespace Quorvane::UI
