#pragma once

#include "foundation/fx/poolable_fx.h"

/// Shortcuts that return the effect, for chaining.
namespace Ravelmark::Gameplay::PoolableFxExtensions {

/// The effect keeps its place in the world.
inline PoolableFx& SetParent(PoolableFx& fx, Platform::Ref<Platform::Transform> parent) {
    fx.GetTransform().SetParent(parent);
    return fx;
}

inline PoolableFx& SetPosition(PoolableFx& fx, const Platform::Vector3& localPosition) {
    fx.GetTransform().SetLocalPosition(localPosition);
    return fx;
}

inline PoolableFx& SetRotation(PoolableFx& fx, const Platform::Quaternion& worldRotation) {
    fx.GetTransform().SetRotation(worldRotation);
    return fx;
}

}  // namespace Ravelmark::Gameplay::PoolableFxExtensions
