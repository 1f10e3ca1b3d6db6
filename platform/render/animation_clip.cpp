/*
 * Builds a clip from key poses laid end to end and samples it by blending the two keys around a
 * time.
 */
#include "platform/render/animation_clip.h"

#include "platform/render/model.h"

namespace Platform {

Asset<AnimationClip> AnimationClip::Load(std::string_view path) { return Model::LoadPart(path, &Model::clips); }

AnimationClip::AnimationClip(Asset<const Skeleton> skeleton, std::vector<float> times, std::vector<JointPose> keys)
    : _skeleton(std::move(skeleton)), _times(std::move(times)), _keys(std::move(keys)) {
    if (!_skeleton || _keys.size() != _times.size() * _skeleton->names.size()) {
        throw std::invalid_argument("A clip needs one whole pose for each key time");
    }
}

void AnimationClip::Sample(float seconds, std::span<JointPose> pose) const {
    // Keys exist only where times and joints do, so this also guards the null skeleton and the
    // `_times.size() - 1` below.
    if (_keys.empty()) return;
    const auto later = static_cast<std::size_t>(std::ranges::upper_bound(_times, seconds) - _times.begin());
    const std::size_t from = later == 0 ? 0 : later - 1;
    // With times 0, 1 and 2, second 1.5 blends keys 1 and 2 by half; from the last key on, both
    // ends are that key.
    const std::size_t to = std::min(later, _times.size() - 1);
    const float t = InverseLerp(_times[from], _times[to], seconds);

    const std::size_t joints = _skeleton->names.size();
    for (std::size_t joint = 0; joint < std::min(joints, pose.size()); ++joint) {
        pose[joint] = Blend(_keys[from * joints + joint], _keys[to * joints + joint], t);
    }
}

}  // namespace Platform
