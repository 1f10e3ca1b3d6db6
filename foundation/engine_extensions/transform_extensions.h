/*
 * Declares free functions for placing a transform in local or world space. Since the transform is
 * the first argument and also the result, several calls can be nested in one expression.
 */
#pragma once

#include "platform/scene/transform.h"

/// Setters for a part of a transform's placement. Each keeps what it does not name, and returns the transform.
namespace Quorvane::TransformExtensions {

Platform::Transform& SetLocalPosition(Platform::Transform& transform, const Platform::Vector3& position);
// Replaces all three axes, just as the vector form does.
Platform::Transform& SetLocalPosition(Platform::Transform& transform, float x, float y, float z);
Platform::Transform& SetLocalPositionX(Platform::Transform& transform, float x);
Platform::Transform& SetLocalPositionY(Platform::Transform& transform, float y);
Platform::Transform& SetLocalPositionXY(Platform::Transform& transform, float x, float y);

// In world space, unlike the setters above. Under a plain parent at x = 10, a world x of 12 is a
// local x of 2.
Platform::Transform& SetPositionX(Platform::Transform& transform, float x);
Platform::Transform& SetPositionXY(Platform::Transform& transform, float x, float y);

Platform::Transform& SetLocalScale(Platform::Transform& transform, const Platform::Vector3& scale);
Platform::Transform& SetLocalScale(Platform::Transform& transform, float x, float y, float z);
Platform::Transform& SetLocalScaleXY(Platform::Transform& transform, float x, float y);

// Euler angles relative to the parent; all three are replaced.
Platform::Transform& SetLocalRotation(Platform::Transform& transform, const Platform::Vector3& degrees);
Platform::Transform& SetLocalRotationY(Platform::Transform& transform, float degrees);

}  // namespace Quorvane::TransformExtensions
