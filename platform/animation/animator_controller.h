#pragma once

#include <string>

#include "platform/render/animation_clip.h"
#include "platform/resources/hashed_name.h"

namespace Platform {

class Animator;

/// Names a number that game code feeds to an animator: `constexpr AnimatorParameter Speed{"Speed"};`
using AnimatorParameter = HashedName<struct AnimatorParameterKind>;

/// Code that an animator's data attaches to its states by name. One instance serves every animator.
class StateBehaviour {
public:
    template <class T>
    static void Register() {
        Register(TypeName<T>(), std::make_shared<T>());
    }
    /// Throws for a name that nobody registered.
    static std::shared_ptr<const StateBehaviour> Named(std::string_view name);

    virtual ~StateBehaviour() = default;
    /// As the animator leaves the state, finished or interrupted.
    virtual void OnStateExit(Animator& /*animator*/) const {}

private:
    static void Register(std::string name, std::shared_ptr<const StateBehaviour> behaviour);
};

/// The states of an animator and the ways between them. The format is described in docs/world.md.
struct AnimatorController {
    static constexpr int None = -1;

    struct Parameter {
        static void Describe(Fields<Parameter>& fields);

        std::string name;
        float value = 0.0f;
    };

    struct ClipEvent {
        static void Describe(Fields<ClipEvent>& fields);

        float time = 0.0f;  // seconds into the clip
        std::string name;
    };

    struct Condition {
        enum class Is { Equal, Greater, Less };
        static void Describe(Fields<Condition>& fields);

        bool HoldsFor(float actual) const;

        std::string parameter;
        Is is = Is::Equal;
        float value = 0.0f;

        int parameterIndex = None;
    };

    struct Transition {
        static void Describe(Fields<Transition>& fields);

        std::vector<std::string> from;  // none: every state but the target
        std::string to;
        std::vector<Condition> when;
        float exitTime = 0.0f;  // seconds of the clip that must have played
        float fade = 0.1f;

        int target = None;
    };

    struct State {
        static void Describe(Fields<State>& fields);

        std::string name;
        Asset<AnimationClip> clip;  // none lets the layers below show
        bool loop = false;
        float speed = 1.0f;
        std::string speedParameter;
        std::vector<ClipEvent> events;
        std::vector<std::string> behaviourNames;

        int speedParameterIndex = None;
        std::vector<std::shared_ptr<const StateBehaviour>> behaviours;
        std::vector<Transition> exits;  // the first that holds is taken
    };

    /// Begins in its first state, and is laid over the layers before it.
    struct Layer {
        static void Describe(Fields<Layer>& fields);

        int FindState(std::string_view name) const;

        std::string mask;             // the joint at and below which the layer acts; empty for all
        std::string wholeBodyUnless;  // a parameter: while it is about 0 the layer moves the other joints too
        std::vector<State> states;
        std::vector<Transition> transitions;

        int wholeBodyUnlessIndex = None;
    };

    static void Describe(Fields<AnimatorController>& fields);
    static Asset<AnimatorController> Load(std::string_view path);

    int FindParameter(AnimatorParameter parameter) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

private:
    void Link();
    void Link(Layer& layer) const;
    int RequireParameter(const std::string& name) const;

    std::vector<AnimatorParameter> _parameterIds;
};

}  // namespace Platform
