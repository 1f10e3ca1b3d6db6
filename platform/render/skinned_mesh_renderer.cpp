/*
 * Turns a pose, kept as placements relative to parent joints, into the matrices that bend a mesh.
 * CurrentPose brings the stored pose into line with the mesh's skeleton whenever it is asked for,
 * so changing the mesh needs no further step. Draw then composes the joints from the root
 * outwards.
 */
#include "platform/render/skinned_mesh_renderer.h"

#include "platform/render/draw_list.h"

namespace Platform {

namespace {

/// How far a pose may reach beyond the mesh at rest, in the mesh's longest sides: a body that falls over.
constexpr float PoseReach = 0.75f;

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Optional("mesh", &SkinnedMeshRenderer::_mesh);
}

void SkinnedMeshRenderer::SetSharedMesh(Asset<Mesh> mesh) { _mesh = std::move(mesh); }

// A pose whose size differs from the skeleton's is replaced by the rest pose, which makes indexing
// by joint valid after a change of mesh. The pose is mutable because const readers can trigger
// this.
Pose& SkinnedMeshRenderer::CurrentPose() const {
    const Skeleton* skeleton = GetSkeleton();
    if (!skeleton) {
        _pose.clear();
    } else if (_pose.size() != skeleton->restPose.size()) {
        _pose = skeleton->restPose;
    }
    return _pose;
}

JointPose SkinnedMeshRenderer::JointPlacement(int joint) const {
    const Pose& pose = CurrentPose();
    JointPose placement = pose.at(joint);
    const std::vector<int>& parents = GetSkeleton()->parents;
    // Each step expresses the placement in the space of the next joint up. Without rotation, a
    // joint at (1, 0, 0) under a parent at (0, 2, 0) with scale 3 ends at (3, 2, 0).
    for (int parent = parents[joint]; parent != Skeleton::NoJoint; parent = parents[parent]) {
        const JointPose& above = pose[parent];
        placement = {above.position + above.rotation * (above.scale * placement.position),
                     above.rotation * placement.rotation, above.scale * placement.scale};
    }
    return placement;
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds bounds = _mesh ? _mesh->GetBounds() : Bounds{};
    // The reach is added on both sides of each axis: a size of 1 by 2 by 1 grows by 2 * 0.75 * 2 =
    // 3 to 4 by 5 by 4.
    bounds.size += 2.0f * PoseReach * std::max({bounds.size.x, bounds.size.y, bounds.size.z});
    return bounds.Transformed(GetTransform().LocalToWorld());
}

void SkinnedMeshRenderer::Draw(DrawList& list) const {
    if (!_mesh) return;
    const Matrix4& localToWorld = GetTransform().LocalToWorld();
    const Skeleton* skeleton = GetSkeleton();
    if (!skeleton) {
        list.AddMesh(*_mesh, localToWorld);
        return;
    }

    const Pose& pose = CurrentPose();
    const int count = std::min(skeleton->JointCount(), Skeleton::MaxJoints);
    std::array<Matrix4, Skeleton::MaxJoints> matrices;
    for (int joint = 0; joint < count; ++joint) {
        const int parent = skeleton->parents[joint];
        // The parent's matrix is already there, because parents come before their children.
        matrices[joint] = (parent == Skeleton::NoJoint ? localToWorld : matrices[parent]) *
                          ComposeMatrix(pose[joint].position, pose[joint].rotation, pose[joint].scale);
    }
    // This needs a loop of its own: children in the loop above build on their parent's matrix
    // before the inverse bind matrix is applied.
    for (int joint = 0; joint < count; ++joint) matrices[joint] *= skeleton->inverseBindMatrices[joint];
    list.AddSkinnedMesh(*_mesh, std::span(matrices).first(count));
}

}  // namespace Platform
