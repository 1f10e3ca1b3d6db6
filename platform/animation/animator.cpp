/*
 * Plays the state machines of animator controllers and writes the resulting poses to skeletons. At
 * the animation stage, `AdvanceAll` has each enabled animator advance its layers, where exits,
 * fades, clocks and events are handled, and then lay those layers over one another in order.
 * Playback points into the controller's own layers and states, so these must stay in place while
 * an animator uses them. Enabling starts everything afresh from the first states and the default
 * parameters.
 */
#include "platform/animation/animator.h"

#include "platform/core/global.h"
#include "platform/core/time.h"
#include "platform/engine/registry.h"

namespace Platform {
namespace {

using State = AnimatorController::State;

constexpr float AboutZero = 0.5f;
constexpr float WholeBodyFade = 0.12f;  // seconds

struct EnabledAnimators {
    std::vector<Ref<Animator>> all;
    std::vector<Ref<Animator>> due;  // listeners may switch animators on and off
};

Global<EnabledAnimators> animators;

float LengthOf(const State& state) { return state.clip ? state.clip->Duration() : 0.0f; }

// Excluding empty clips keeps `std::fmod` and the cycle count in `RaiseEvents` from dividing by
// zero.
bool Repeats(const State& state) { return state.loop && LengthOf(state) > 0.0f; }

void Sample(const State& state, float time, std::span<JointPose> pose) {
    // State clocks run on without wrapping, so a loop of 2 s sampled at 5.5 s shows its moment 1.5
    // s.
    if (state.clip) state.clip->Sample(Repeats(state) ? std::fmod(time, LengthOf(state)) : time, pose);
}

}  // namespace

void Animator::OnEnable() {
    _parameters.clear();
    for (const auto& parameter : _controller->parameters) _parameters.push_back(parameter.value);
    _layers.clear();
    // Each layer needs at least one state, as its first is entered here.
    for (const auto& layer : _controller->layers)
        _layers.push_back({.layer = &layer, .current = {&layer.states.front()}});
    // Makes the next `ApplyPose` work out the masks for the new layers.
    _maskedSkeleton = nullptr;
    animators->all.emplace_back(this);
}

void Animator::OnDisable() { std::erase(animators->all, Ref(this)); }

void Animator::SetFloat(AnimatorParameter parameter, float value) {
    const int index = _controller->FindParameter(parameter);
    // Before the first enabling there are no parameters yet, and the value is dropped. Enabling
    // resets them too, so values have to be set afterwards.
    if (index != AnimatorController::None && !_parameters.empty()) _parameters[index] = value;
}

void Animator::Play(std::string_view state, float fade) {
    for (std::size_t layer = 0; layer < _controller->layers.size(); ++layer) {
        const int index = _controller->layers[layer].FindState(state);
        if (index == AnimatorController::None) continue;
        // On an inactive animator a known state is silently not played, whereas an unknown name
        // throws either way.
        if (IsActiveAndEnabled()) Enter(_layers[layer], index, fade);
        return;
    }
    throw std::invalid_argument(fmt::format("The animator of {} has no state \"{}\"", GetObject().Name(), state));
}

bool Animator::IsIn(std::string_view state) const {
    return std::ranges::any_of(_layers, [=](const LayerPlayback& each) { return each.current.state->name == state; });
}

void Animator::AdvanceAll() {
    // Working on a copy keeps the loop valid when the list changes. An animator enabled meanwhile
    // waits for the next pass; one disabled meanwhile is still in the copy, hence the check below.
    animators->due = animators->all;
    for (const Ref<Animator>& animator : animators->due) {
        if (animator->IsActiveAndEnabled()) animator->Advance(Time::Delta());
    }
}

void Animator::Advance(float deltaTime) {
    for (LayerPlayback& playback : _layers) Advance(playback, deltaTime);
    ApplyPose();
}

void Animator::Advance(LayerPlayback& playback, float deltaTime) {
    // At most one exit is taken per call, judged by the time reached in the previous one.
    if (const auto* exit = FindExit(playback.current)) Enter(playback, exit->target, exit->fade);

    playback.fadeLeft = std::max(0.0f, playback.fadeLeft - deltaTime);
    // The state being left keeps moving while it fades, but raises no more events.
    if (playback.fadeLeft > 0.0f) playback.fading.time += deltaTime * SpeedOf(*playback.fading.state);

    if (const int parameter = playback.layer->wholeBodyUnlessIndex; parameter != AnimatorController::None) {
        // Near zero the layer spreads to the joints outside its mask, otherwise it withdraws from
        // them. The weight changes linearly: a frame of 0.03 s moves it by 0.25.
        const float towards = std::abs(_parameters[parameter]) < AboutZero ? 1.0f : -1.0f;
        playback.wholeBody = Clamp01(playback.wholeBody + towards * deltaTime / WholeBodyFade);
    }

    // Copied, because a listener may call `Play` and replace `playback.current` while the events
    // of this state are still being raised.
    const auto [state, before] = playback.current;
    playback.current.time += deltaTime * SpeedOf(*state);
    RaiseEvents(*state, before, playback.current.time);
}

float Animator::SpeedOf(const State& state) const {
    const int parameter = state.speedParameterIndex;
    return state.speed * (parameter == AnimatorController::None ? 1.0f : _parameters[parameter]);
}

const AnimatorController::Transition* Animator::FindExit(const Playback& playback) const {
    const auto holds = [&](const auto& condition) { return condition.HoldsFor(_parameters[condition.parameterIndex]); };
    for (const AnimatorController::Transition& exit : playback.state->exits) {
        // The first fitting exit wins, so their order matters. The time is the unwrapped clock: in
        // a loop of 2 s, an exit time of 3 falls in the middle of the second round. An exit
        // without conditions needs only the time.
        if (playback.time >= exit.exitTime && std::ranges::all_of(exit.when, holds)) return &exit;
    }
    return nullptr;
}

// Switches a layer to another state and starts a fade. If 0.15 s of a 0.2 s fade are left, the
// older state still shows at 75 percent, so it goes on fading and the barely entered one is
// dropped. With no fade running, the current state is the one that fades.
void Animator::Enter(LayerPlayback& playback, int state, float fade) {
    const State& left = *playback.current.state;
    // Of the two states of an unfinished fade, the one that shows more fades on.
    if (playback.fadeLeft <= 0.5f * playback.fadeLength) playback.fading = playback.current;
    playback.current = {&playback.layer->states[state]};
    playback.fadeLeft = playback.fadeLength = fade;
    // Comes last, so that a behaviour which calls `Play` finds the new state already in place.
    for (const auto& behaviour : left.behaviours) Log::Guarded([&] { behaviour->OnStateExit(*this); });
}

void Animator::RaiseEvents(const State& state, float from, float to) {
    if (state.events.empty()) return;
    const float length = LengthOf(state);
    // A long step can span several rounds. In a loop of 2 s, going from 1.9 to 4.1 visits rounds 0
    // to 2, and an event at 0 is raised for the moments 2 and 4.
    const int firstCycle = Repeats(state) ? static_cast<int>(from / length) : 0;
    const int lastCycle = Repeats(state) ? static_cast<int>(to / length) : 0;
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const AnimatorController::ClipEvent& event : state.events) {
            const float moment = static_cast<float>(cycle) * length + event.time;
            // The start counts and the end does not, so an event exactly on the border of two
            // steps is raised once, by the later step.
            if (moment < from || moment >= to) continue;
            GetObject().ForEachComponent<IAnimationListener>(
                [&](IAnimationListener& listener) { Log::Guarded([&] { listener.OnAnimationEvent(event.name); }); });
        }
    }
}

void Animator::ApplyPose() {
    const Skeleton* skeleton = _renderer ? _renderer->GetSkeleton() : nullptr;
    // Without a skeleton there is nothing to pose, though clocks and events have already advanced.
    if (!skeleton) return;
    // Masks are stored per joint index, so they hold only for the skeleton they were made for.
    if (skeleton != _maskedSkeleton) FindMasks(*skeleton);

    const std::span<JointPose> pose = _renderer->EditPose();
    for (const LayerPlayback& playback : _layers) LayOver(playback, pose);
}

void Animator::FindMasks(const Skeleton& skeleton) {
    _maskedSkeleton = &skeleton;
    for (LayerPlayback& playback : _layers) {
        // Starts with every joint, which is what a layer without a mask keeps, and also one whose
        // mask names no joint.
        playback.mask.set();
        if (playback.layer->mask.empty()) continue;
        const int root = skeleton.Find(playback.layer->mask);
        if (root == Skeleton::NoJoint) {
            Log::Error("The animator of {} masks \"{}\", which is no joint", GetObject().Name(), playback.layer->mask);
            continue;
        }
        for (int joint = 0; joint < skeleton.JointCount(); ++joint)
            playback.mask[joint] = skeleton.IsWithin(joint, root);
    }
}

void Animator::LayOver(const LayerPlayback& playback, std::span<JointPose> pose) {
    const bool isFading = playback.fadeLeft > 0.0f;
    if (!isFading && !playback.current.state->clip) return;
    // With full weight everywhere and no fade, the clip can be sampled straight into the pose.
    if (!isFading && playback.mask.all()) return Sample(*playback.current.state, playback.current.time, pose);

    // Both states start from the pose below, which so shows through where a state has no clip.
    std::array<JointPose, Skeleton::MaxJoints> entering, leaving;
    std::ranges::copy(pose, entering.begin());
    Sample(*playback.current.state, playback.current.time, std::span(entering).first(pose.size()));
    if (isFading) {
        std::ranges::copy(pose, leaving.begin());
        Sample(*playback.fading.state, playback.fading.time, std::span(leaving).first(pose.size()));
    }

    for (std::size_t joint = 0; joint < pose.size(); ++joint) {
        // Joints in the mask take the layer fully, the others only as far as `wholeBody` has
        // risen.
        const float weight = playback.mask[joint] ? 1.0f : playback.wholeBody;
        if (weight == 0.0f) continue;
        // The weight is that of the state being left: with 0.05 s of 0.2 s to go, it still counts
        // for a quarter. While fading, the length is above zero, so the division holds.
        const JointPose own = isFading ? Blend(entering[joint], leaving[joint], playback.fadeLeft / playback.fadeLength)
                                       : entering[joint];
        pose[joint] = weight == 1.0f ? own : Blend(pose[joint], own, weight);
    }
}

void RegisterAnimation(Registry& registry) {
    registry.AddComponent<Animator>();
    registry.OnStage(Stage::Animation, &Animator::AdvanceAll);
}

}  // namespace Platform
