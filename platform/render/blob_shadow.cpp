/*
 * Draws a flat disc in the xz plane as 14 wedges, each a triangle from the middle to a core ring
 * and a quad from there to a rim of no opacity. The fade comes from the vertex colours alone.
 */
#include "platform/render/blob_shadow.h"

#include "platform/render/draw_list.h"

namespace Platform {

namespace {

constexpr int Segments = 14;
constexpr float CoreRadius = 0.5f;  // of the whole; the shadow fades out from here
constexpr float CoreOpacity = 0.8f;

}  // namespace

void BlobShadow::Describe(Fields<BlobShadow>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("radius", &BlobShadow::_radius);
    fields.Optional("color", &BlobShadow::_color);
}

BlobShadow::BlobShadow() {
    SetSharedMaterial(Material::Unlit());
    SetSortingLayer(SortingLayer::Ground);
}

// Only the x scale counts; the absolute value keeps a mirrored object's radius from turning
// negative.
float BlobShadow::WorldRadius() const { return _radius * std::abs(GetTransform().WorldScale().x); }

Bounds BlobShadow::WorldBounds() const {
    return {GetTransform().Position(), Vector3(2.0f, 0.0f, 2.0f) * WorldRadius()};
}

void BlobShadow::Draw(DrawList& list) const {
    const Vector3 centre = GetTransform().Position();
    const float radius = WorldRadius();
    const auto ringVertex = [&](int segment, float reach, float opacity) {
        // The modulo brings the last wedge's far edge back to angle 0 exactly, so the ring closes
        // without a gap.
        const float angle = 2.0f * Pi * static_cast<float>(segment % Segments) / Segments;
        // Opacity scales the colour's own alpha: 0.5 at the middle becomes 0.4 at the core ring.
        return Vertex{centre + Vector3(std::sin(angle), 0.0f, std::cos(angle)) * (radius * reach),
                      Color32::From(_color.WithAlpha(_color.a * opacity))};
    };
    const Vertex middle{centre, Color32::From(_color)};
    for (int segment = 0; segment < Segments; ++segment) {
        const Vertex core = ringVertex(segment, CoreRadius, CoreOpacity);
        const Vertex nextCore = ringVertex(segment + 1, CoreRadius, CoreOpacity);
        list.AddTriangle(middle, core, nextCore);
        list.AddQuad(core, ringVertex(segment, 1.0f, 0.0f), ringVertex(segment + 1, 1.0f, 0.0f), nextCore);
    }
}

}  // namespace Platform
