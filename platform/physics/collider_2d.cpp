/*
 * Keeps the enabled flat colliders in a list and finds those under a world point. A collider
 * carries the point back into its own plane and tests it there; the query then inserts the hits
 * into the caller's buffer in sorted order, without allocating.
 */
#include "platform/physics/collider_2d.h"

#include "platform/core/global.h"

namespace Platform {
namespace {

Global<std::vector<Collider2D*>> enabledColliders;

// Creation order settles equal depths, so the result does not depend on the order of enabling.
bool IsNearer(const Collider2D& first, const Collider2D& second) {
    const float firstDepth = first.GetTransform().Position().z;
    const float secondDepth = second.GetTransform().Position().z;
    return firstDepth != secondDepth ? firstDepth < secondDepth : first.CreationOrder() < second.CreationOrder();
}

}  // namespace

void Collider2D::OnEnable() { enabledColliders->push_back(this); }

void Collider2D::OnDisable() { std::erase(*enabledColliders, this); }

Bounds Collider2D::GetBounds() const {
    return Bounds{WithZ(_offset, 0.0f), WithZ(LocalSize(), 0.0f)}.Transformed(GetTransform().LocalToWorld());
}

bool Collider2D::Contains(const Vector2& worldPoint) const {
    // Only the xy part of the placement is undone: flat UI often has a z scale of 0.
    const Matrix4& placement = GetTransform().LocalToWorld();
    const Vector2 right(placement[0]), up(placement[1]);
    const float area = right.x * up.y - right.y * up.x;
    // A shape scaled to nothing or seen edge-on covers no area, and its placement cannot be
    // undone.
    if (area == 0.0f) return false;

    const Vector2 point = worldPoint - Vector2(placement[3]);
    // This solves point = x * right + y * up. With right (2, 0), up (0, 4) and point (1, 2), the
    // area is 8 and the result is (0.5, 0.5).
    const Vector2 local = Vector2(point.x * up.y - point.y * up.x, right.x * point.y - right.y * point.x) / area;
    return ContainsLocal(local - _offset);
}

bool BoxCollider2D::ContainsLocal(const Vector2& fromCenter) const {
    return 2.0f * std::abs(fromCenter.x) <= _size.x && 2.0f * std::abs(fromCenter.y) <= _size.y;
}

int Physics2D::OverlapPoint(const Vector2& point, LayerMask mask, std::span<Ref<Collider2D>> found) {
    std::size_t count = 0;
    for (Collider2D* collider : *enabledColliders) {
        if (!mask.Contains(collider->GetObject().Layer()) || !collider->Contains(point)) continue;

        std::size_t place = count;
        // Farther hits move back one place, and one pushed past the end is dropped. If a buffer of
        // two holds depths 1 and 3, a hit at 2 replaces the 3.
        for (; place > 0 && IsNearer(*collider, *found[place - 1]); --place) {
            if (place < found.size()) found[place] = found[place - 1];
        }
        if (place < found.size()) found[place] = collider;
        // The count stops at the buffer's size, so an empty buffer gives 0.
        count = std::min(count + 1, found.size());
    }
    return static_cast<int>(count);
}

Ref<Collider2D> Physics2D::OverlapPoint(const Vector2& point, LayerMask mask) {
    Ref<Collider2D> nearest;
    OverlapPoint(point, mask, {&nearest, 1});
    return nearest;
}

}  // namespace Platform
