#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Holds the mesh that the `MeshRenderer` of its object draws.
class MeshFilter final : public Component {
public:
    static void Describe(Fields<MeshFilter>& fields) { fields.Optional("mesh", &MeshFilter::_mesh); }

    const Asset<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(Asset<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    Asset<Mesh> _mesh;
};

/// Draws the mesh of its object's `MeshFilter`.
class MeshRenderer final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    const Mesh* FindMesh() const;

    mutable Ref<MeshFilter> _filter;
};

}  // namespace Platform
