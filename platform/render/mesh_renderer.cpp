/*
 * Passes the mesh of the object's MeshFilter, with the object's transform, to the draw list.
 * Without a filter or a mesh it draws nothing.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_list.h"

namespace Platform {

const Mesh* MeshRenderer::FindMesh() const {
    // The filter is remembered once found; until then each call looks again.
    if (!_filter) _filter = GetComponent<MeshFilter>();
    return _filter ? _filter->SharedMesh().get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FindMesh();
    return (mesh ? mesh->GetBounds() : Bounds{}).Transformed(GetTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) const {
    if (const Mesh* mesh = FindMesh()) list.AddMesh(*mesh, GetTransform().LocalToWorld());
}

}  // namespace Platform
