#pragma once

#include <span>

#include "platform/physics/collider.h"

namespace Platform {

class Registry;

struct CastHit : Contact {
    Ref<Collider> collider;
};

/// Queries fill the caller's buffer, in the order in which the colliders were enabled, and return how many they
/// wrote. They see triggers too, and what overlaps at the start, and every object where it is now.
namespace Physics {

int Overlap(const Volume& volume, LayerMask mask, std::span<Ref<Collider>> found);
int Cast(const Volume& volume, const Vector3& direction, float distance, LayerMask mask, std::span<CastHit> hits);
int Raycast(const Ray& ray, float distance, LayerMask mask, std::span<CastHit> hits);

}  // namespace Physics

void RegisterPhysics(Registry& registry);

}  // namespace Platform
