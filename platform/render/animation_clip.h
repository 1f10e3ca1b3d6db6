#pragma once

#include <span>

#include "platform/render/skeleton.h"

namespace Platform {

/// A skeletal animation: a whole pose at each of its key times.
class AnimationClip {
public:
    /// "Models/File#Clip", or "Models/File" for its first clip.
    static Asset<AnimationClip> Load(std::string_view path);

    /// A clip that moves nothing.
    AnimationClip() = default;

    /// `times` rise, and `keys` holds one pose after another.
    AnimationClip(Asset<const Skeleton> skeleton, std::vector<float> times, std::vector<JointPose> keys);

    float Duration() const { return _times.empty() ? 0.0f : _times.back(); }

    /// Of the file that the clip came from; null for a clip that moves nothing.
    const Asset<const Skeleton>& GetSkeleton() const { return _skeleton; }

    /// Writes the joints that both the clip and the pose have. The time is clamped to the clip.
    void Sample(float seconds, std::span<JointPose> pose) const;

private:
    Asset<const Skeleton> _skeleton;
    std::vector<float> _times;
    std::vector<JointPose> _keys;
};

}  // namespace Platform
