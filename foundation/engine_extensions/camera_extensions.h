#pragma once

#include "platform/core/geometry.h"

namespace Platform {
class Camera;
}

namespace Quorvane::CameraExtensions {

/// The world box that a camera sees through the screen's safe area, from its near plane to its far one.
Platform::Bounds GetBoundsWithSafeArea(const Platform::Camera& camera);

}  // namespace Quorvane::CameraExtensions
