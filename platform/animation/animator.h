#pragma once

#include <bitset>

#include "platform/animation/animator_controller.h"
#include "platform/render/skinned_mesh_renderer.h"

namespace Platform {

class Registry;

/// Hears the clip events of the animator on its object: each once, also when a long frame steps over it.
class IAnimationListener {
public:
    virtual void OnAnimationEvent(std::string_view name) = 0;

protected:
    ~IAnimationListener() = default;
};

/// Runs a controller's states, and poses a skinned renderer with their clips. It starts afresh each time it is enabled.
class Animator final : public Component {
public:
    static void Describe(Fields<Animator>& fields) {
        fields.Required("controller", &Animator::_controller);
        fields.Optional("renderer", &Animator::_renderer);
    }

    /// A parameter that the controller lacks is ignored.
    void SetFloat(AnimatorParameter parameter, float value);
    void SetInteger(AnimatorParameter parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }

    /// Goes to the start of the state, in the first layer that has it. Throws when none has.
    void Play(std::string_view state, float fade = 0.0f);
    /// Whether any layer is in that state.
    bool IsIn(std::string_view state) const;

private:
    friend void RegisterAnimation(Registry& registry);

    struct Playback {
        const AnimatorController::State* state = nullptr;
        float time = 0.0f;  // seconds into the clip
    };

    struct LayerPlayback {
        const AnimatorController::Layer* layer;
        Playback current;
        Playback fading;
        float fadeLeft = 0.0f;
        float fadeLength = 0.0f;
        float wholeBody = 0.0f;  // how far the layer reaches beyond its mask
        std::bitset<Skeleton::MaxJoints> mask;
    };

    void OnEnable() override;
    void OnDisable() override;

    static void AdvanceAll();
    void Advance(float deltaTime);
    void Advance(LayerPlayback& playback, float deltaTime);
    float SpeedOf(const AnimatorController::State& state) const;
    const AnimatorController::Transition* FindExit(const Playback& playback) const;
    void Enter(LayerPlayback& playback, int state, float fade);
    void RaiseEvents(const AnimatorController::State& state, float from, float to);

    void ApplyPose();
    void FindMasks(const Skeleton& skeleton);
    static void LayOver(const LayerPlayback& playback, std::span<JointPose> pose);

    Asset<AnimatorController> _controller;
    Ref<SkinnedMeshRenderer> _renderer;

    std::vector<float> _parameters;
    std::vector<LayerPlayback> _layers;
    const Skeleton* _maskedSkeleton = nullptr;
};

void RegisterAnimation(Registry& registry);

}  // namespace Platform
