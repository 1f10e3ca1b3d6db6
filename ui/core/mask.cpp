/*
 * Builds a rectangle of two triangles with a depth-mask material and keeps a box collider on a
 * child object in step with it. `Build` runs on waking and after each `SetMeshSize`; after a
 * change to `Anchor` or `Depth` the caller has to run it. The collider takes its size from the
 * mesh's bounds, so the mesh is filled first.
 */
#include "ui/core/mask.h"

#include "platform/physics/collider_2d.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

constexpr std::array<Vector2, 4> Uv{{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}}};
// Both triangles share the diagonal from corner 0 to corner 3 and run clockwise with x to the
// right and y up.
constexpr std::array Indices{0, 3, 1, 2, 3, 0};

template <class T>
T& FoundOrAdded(SceneObject& object) {
    const Ref<T> found = object.GetComponent<T>();
    return found ? *found : *object.AddComponent<T>();
}

}  // namespace

void Mask::Describe(Fields<Mask>& fields) {
    fields.Optional("_useBoxCollider", &Mask::_useBoxCollider);
    fields.Optional("_meshSize", &Mask::_meshSize);
    fields.Optional("Anchor", &Mask::Anchor);
    fields.Optional("Depth", &Mask::Depth);
}

MeshFilter& Mask::MeshFilter() { return FoundOrAdded<Platform::MeshFilter>(GetObject()); }
MeshRenderer& Mask::MeshRenderer() { return FoundOrAdded<Platform::MeshRenderer>(GetObject()); }

void Mask::SetMeshSize(const Vector2& size) {
    _meshSize = size;
    Build();
}

void Mask::Build() {
    // A material that is already set is kept. If none can be found, the mesh and collider are
    // built all the same.
    if (!MeshRenderer().SharedMaterial()) {
        if (Asset<Material> material = Resources::Find<Material>("Materials/DepthMask")) {
            MeshRenderer().SetSharedMaterial(std::move(material));
        } else {
            Log::Warning("DepthMask is missing");
        }
    }
    FillMesh();
    // The cached bounds still describe the former mesh.
    RecalculateBounds();
    BuildCollider();
}

void Mask::FillMesh() {
    if (!_mesh) _mesh = std::make_shared<Mesh>();
    // The lower left corner as seen from the object's origin: a pivot of (0.5, 0.5) and a size of
    // 4 by 2 put it at (-2, -1).
    const Vector2 origin = -PivotOf(Anchor) * _meshSize;
    std::array<Vector3, Uv.size()> vertices;
    std::ranges::transform(Uv, vertices.begin(),
                           [&](const Vector2& corner) { return WithZ(origin + corner * _meshSize, -Depth); });
    _mesh->SetVertices(vertices);
    _mesh->SetUvs(Uv);
    _mesh->SetTriangles(Indices);
    _mesh->SetBounds(Bounds::FromMinMax(WithZ(origin, 0.0f), WithZ(origin + _meshSize, 0.0f)));
    MeshFilter().SetSharedMesh(_mesh);
}

void Mask::BuildCollider() {
    const auto children = GetTransform().Children();
    if (!_blockingCollider && !children.empty()) {
        // Takes over a collider already on the first child, instead of adding a second one.
        _blockingCollider = children.front()->GetObject().GetComponent<BoxCollider2D>();
    }
    if (!_useBoxCollider) {
        if (_blockingCollider) Destroy(&_blockingCollider->GetObject());
        return;
    }
    if (!_blockingCollider) {
        _blockingCollider = SceneObject::Create("Collider", &GetTransform())->AddComponent<BoxCollider2D>();
    }
    _blockingCollider->GetTransform().SetLocalPosition({0.0f, 0.0f, -Depth});
    _blockingCollider->SetOffset(XY(_mesh->GetBounds().center));
    _blockingCollider->SetSize(XY(_mesh->GetBounds().size));
}

void Mask::ReshapeBounds(const Vector3& dMin, const Vector3& dMax) {
    const Vector2 corner = -PivotOf(Anchor) * _meshSize;
    const Vector2 size = _meshSize + XY(dMax - dMin);
    Vector2 shift;
    for (const int axis : {0, 1}) {
        // Gives the lower left corner of the new size for the same pivot. With a middle pivot, a
        // width of 4 and `dMax.x` of 2, the corner is -2, the new width 6 and the shift -3; the
        // object moves by -2 + 3 = 1, so the left edge stays at -2 and the right one goes from 2
        // to 4. An axis of zero size is skipped, as it cannot be divided by.
        if (!Approximately(_meshSize[axis], 0.0f)) shift[axis] = size[axis] * corner[axis] / _meshSize[axis];
    }
    // Moved before the rebuild, which measures the world bounds anew.
    SetPosition(GetTransform().ToWorldPoint(WithZ(corner + XY(dMin) - shift, 0.0f)));
    SetMeshSize(size);
}

}  // namespace Quorvane::UI
