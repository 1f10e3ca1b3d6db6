#pragma once

#include "platform/render/mesh_renderer.h"
#include "ui/core/anchor.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// A rectangle that hides what its camera draws behind it, and swallows the touches on it.
class Mask final : public Element {
public:
    static void Describe(Platform::Fields<Mask>& fields);

    Platform::Vector2 MeshSize() const { return _meshSize; }
    void SetMeshSize(const Platform::Vector2& size);

    /// The object's own, added when it has none.
    Platform::MeshFilter& MeshFilter();
    Platform::MeshRenderer& MeshRenderer();

    void Build();

    /// Moves the lower left corner by `dMin` and the upper right one by `dMax`.
    void ReshapeBounds(const Platform::Vector3& dMin, const Platform::Vector3& dMax);

    /// The point of the rectangle that lies at the object's origin.
    Quorvane::Anchor Anchor = Anchor::MiddleCenter;

    /// How far in front of the object the rectangle lies.
    float Depth = 1.0f;

private:
    void OnWake() override { Build(); }

    void FillMesh();
    void BuildCollider();

    bool _useBoxCollider = true;
    Platform::Vector2 _meshSize{1.0f};

    Platform::Asset<Platform::Mesh> _mesh;
    Platform::Ref<Platform::BoxCollider2D> _blockingCollider;
};

}  // namespace Quorvane::UI
