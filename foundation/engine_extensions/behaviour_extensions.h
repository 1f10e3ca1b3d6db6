/*
 * Passes placement calls on to a component's transform. T is deduced from the argument, so a call
 * gives back the derived type and not a bare Component.
 */
#pragma once

#include <concepts>

#include "foundation/engine_extensions/transform_extensions.h"
#include "platform/scene/component.h"

/// Setters for the transform of a component's object. Each returns the component.
namespace Quorvane::BehaviourExtensions {

/// Keeps the world placement.
template <std::derived_from<Platform::Component> T>
T& SetParent(T& behaviour, Platform::Ref<Platform::Transform> parent) {
    behaviour.GetTransform().SetParent(parent);
    return behaviour;
}

template <std::derived_from<Platform::Component> T>
T& SetLocalPosition(T& behaviour, const Platform::Vector3& position) {
    // Relative to the present parent. Set it after SetParent, which keeps the world placement and
    // so may change the local one.
    behaviour.GetTransform().SetLocalPosition(position);
    return behaviour;
}

template <std::derived_from<Platform::Component> T>
T& SetLocalPositionX(T& behaviour, float x) {
    // The other two axes are read back and kept: (1, 2, 3) with x = 5 becomes (5, 2, 3).
    TransformExtensions::SetLocalPositionX(behaviour.GetTransform(), x);
    return behaviour;
}

template <std::derived_from<Platform::Component> T>
T& SetLocalPositionY(T& behaviour, float y) {
    TransformExtensions::SetLocalPositionY(behaviour.GetTransform(), y);
    return behaviour;
}

template <std::derived_from<Platform::Component> T>
T& SetLocalScale(T& behaviour, const Platform::Vector3& scale) {
    behaviour.GetTransform().SetLocalScale(scale);
    return behaviour;
}

}  // namespace Quorvane::BehaviourExtensions
