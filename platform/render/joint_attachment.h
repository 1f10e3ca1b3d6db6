#pragma once

#include "platform/render/skinned_mesh_renderer.h"

namespace Platform {

/// Keeps its object's position and rotation on a joint of a skinned renderer, after each frame's animation.
class JointAttachment final : public Component {
public:
    static void Describe(Fields<JointAttachment>& fields);

    void Follow();

private:
    void OnEnable() override { Follow(); }
    void OnLateUpdate() override { Follow(); }

    Ref<SkinnedMeshRenderer> _renderer;
    std::string _joint;

    Asset<const Skeleton> _skeleton;  // in which `_jointIndex` was looked up
    int _jointIndex = Skeleton::NoJoint;
};

}  // namespace Platform
