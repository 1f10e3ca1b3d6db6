#pragma once

#include "platform/render/mesh.h"
#include "platform/render/renderer.h"

namespace Platform {

/// Draws a mesh bent by a pose of its skeleton.
class SkinnedMeshRenderer final : public Renderer {
public:
    static void Describe(Fields<SkinnedMeshRenderer>& fields);

    const Asset<Mesh>& SharedMesh() const { return _mesh; }

    /// The pose stays if the new skeleton has as many joints.
    void SetSharedMesh(Asset<Mesh> mesh);

    /// Null without a skinned mesh.
    const Skeleton* GetSkeleton() const { return _mesh ? _mesh->GetSkeleton().get() : nullptr; }

    /// The rest pose until it is changed; empty without a skeleton.
    std::span<const JointPose> GetPose() const { return CurrentPose(); }
    std::span<JointPose> EditPose() { return CurrentPose(); }

    /// A joint's placement in the space of this object.
    JointPose JointPlacement(int joint) const;

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

private:
    Pose& CurrentPose() const;

    Asset<Mesh> _mesh;

    mutable Pose _pose;
};

}  // namespace Platform
