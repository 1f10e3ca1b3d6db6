#pragma once

#include <optional>

#include "platform/core/maths.h"

namespace Platform {

class Registry;

namespace Navigation {

/// The nearest point of the navigation mesh, if there is one within that range.
std::optional<Vector3> SamplePosition(const Vector3& position, float range);
/// Whether an agent could walk from one point of the mesh to the other.
bool AreConnected(const Vector3& from, const Vector3& to);

}  // namespace Navigation

void RegisterNavigation(Registry& registry);

}  // namespace Platform
