#pragma once

#include <string>
#include <vector>

#include "platform/resources/fields.h"

namespace Platform {

/// A joint's placement relative to its parent.
struct JointPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1.0f};
};

/// One `JointPose` for each joint of a skeleton.
using Pose = std::vector<JointPose>;

/// Linear, turning the shorter way round.
inline JointPose Blend(const JointPose& from, const JointPose& to, float t) {
    const float towards = glm::dot(from.rotation, to.rotation) < 0.0f ? -t : t;
    return {LerpUnclamped(from.position, to.position, t),
            glm::normalize(from.rotation * (1.0f - t) + to.rotation * towards), LerpUnclamped(from.scale, to.scale, t)};
}

/// The joints of a skinned model. They are numbers, not scene objects; a parent comes before its children.
struct Skeleton {
    static constexpr int MaxJoints = 32;
    static constexpr int NoJoint = -1;

    std::vector<std::string> names;
    std::vector<int> parents;
    Pose restPose;
    std::vector<Matrix4> inverseBindMatrices;

    int JointCount() const { return static_cast<int>(names.size()); }

    /// `NoJoint` when there is none of that name.
    int Find(std::string_view name) const;

    /// True for `ancestor` itself too.
    bool IsWithin(int joint, int ancestor) const;
};

}  // namespace Platform
