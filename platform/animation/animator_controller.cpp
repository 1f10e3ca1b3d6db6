/*
 * Turns the data of a controller into a state graph that runs by index. Loading fills the
 * described fields, then one linking pass resolves the names in them: parameters and target states
 * become indices, behaviour names become shared instances, and each transition is copied into the
 * exits of the states it leaves. An unknown parameter, state or behaviour name throws `DataError`
 * while loading, not during play. Behaviours come from one table shared by all controllers, so
 * they must be registered before a controller that names them is loaded.
 */
#include "platform/animation/animator_controller.h"

#include <map>

#include "platform/core/global.h"

namespace Platform {
namespace {

Global<std::map<std::string, std::shared_ptr<const StateBehaviour>, std::less<>>> stateBehaviours;

int RequireState(const AnimatorController::Layer& layer, const std::string& name) {
    const int index = layer.FindState(name);
    if (index == AnimatorController::None) throw DataError("there is no state \"" + name + "\"");
    return index;
}

}  // namespace

void StateBehaviour::Register(std::string name, std::shared_ptr<const StateBehaviour> behaviour) {
    // A second registration under the same name replaces the first for later lookups; controllers
    // already linked keep the instance they hold.
    stateBehaviours->insert_or_assign(std::move(name), std::move(behaviour));
}

std::shared_ptr<const StateBehaviour> StateBehaviour::Named(std::string_view name) {
    const auto found = stateBehaviours->find(name);
    if (found == stateBehaviours->end()) throw DataError(fmt::format("there is no state behaviour \"{}\"", name));
    return found->second;
}

void AnimatorController::Parameter::Describe(Fields<Parameter>& fields) {
    fields.Required("name", &Parameter::name);
    fields.Optional("value", &Parameter::value);
}

void AnimatorController::ClipEvent::Describe(Fields<ClipEvent>& fields) {
    fields.Required("time", &ClipEvent::time);
    fields.Required("name", &ClipEvent::name);
}

void AnimatorController::Condition::Describe(Fields<Condition>& fields) {
    fields.Required("parameter", &Condition::parameter);
    fields.Required("is", &Condition::is);
    fields.Required("value", &Condition::value);
}

void AnimatorController::Transition::Describe(Fields<Transition>& fields) {
    fields.Optional("from", &Transition::from);
    fields.Required("to", &Transition::to);
    fields.Optional("when", &Transition::when);
    fields.Optional("exitTime", &Transition::exitTime);
    fields.Optional("fade", &Transition::fade);
}

void AnimatorController::State::Describe(Fields<State>& fields) {
    fields.Required("name", &State::name);
    fields.Optional("clip", &State::clip);
    fields.Optional("loop", &State::loop);
    fields.Optional("speed", &State::speed);
    fields.Optional("speedParameter", &State::speedParameter);
    fields.Optional("events", &State::events);
    fields.Optional("behaviours", &State::behaviourNames);
}

void AnimatorController::Layer::Describe(Fields<Layer>& fields) {
    fields.Optional("mask", &Layer::mask);
    fields.Optional("wholeBodyUnless", &Layer::wholeBodyUnless);
    fields.Required("states", &Layer::states);
    fields.Optional("transitions", &Layer::transitions);
}

void AnimatorController::Describe(Fields<AnimatorController>& fields) {
    fields.Optional("parameters", &AnimatorController::parameters);
    fields.Required("layers", &AnimatorController::layers);
}

bool AnimatorController::Condition::HoldsFor(float actual) const {
    switch (is) {
        // Exact comparison, which suits whole numbers: a parameter set to 2 through `SetInteger`
        // equals a `value` of 2.
        case Is::Equal: return actual == value;
        case Is::Greater: return actual > value;
        case Is::Less: return actual < value;
    }
    return false;
}

// Of states that share a name the first wins, also for transitions, which find their states
// through this.
int AnimatorController::Layer::FindState(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? None : static_cast<int>(found - states.begin());
}

Asset<AnimatorController> AnimatorController::Load(std::string_view path) {
    const std::optional<Data> data = Resources::ReadData(path);
    if (!data) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    ReadFields(FieldsOf<AnimatorController>(), controller.get(), *data, nullptr);
    // Must run just once per controller: linking appends ids, behaviours and exits, so a second
    // pass would double them.
    controller->Link();
    return controller;
}

// The ids stand in the order of `parameters`, so the index fits both lists.
int AnimatorController::FindParameter(AnimatorParameter parameter) const {
    const auto found = std::ranges::find(_parameterIds, parameter);
    return found == _parameterIds.end() ? None : static_cast<int>(found - _parameterIds.begin());
}

int AnimatorController::RequireParameter(const std::string& name) const {
    const int index = FindParameter(AnimatorParameter(name));
    if (index == None) throw DataError("there is no parameter \"" + name + "\"");
    return index;
}

void AnimatorController::Link() {
    // The ids come first, because linking a layer looks its parameters up among them.
    for (const Parameter& parameter : parameters) _parameterIds.emplace_back(parameter.name);
    for (Layer& layer : layers) Link(layer);
}

void AnimatorController::Link(Layer& layer) const {
    if (layer.states.empty()) throw DataError("a layer needs a state");
    if (!layer.wholeBodyUnless.empty()) layer.wholeBodyUnlessIndex = RequireParameter(layer.wholeBodyUnless);

    for (State& state : layer.states) {
        if (!state.speedParameter.empty()) state.speedParameterIndex = RequireParameter(state.speedParameter);
        for (const std::string& name : state.behaviourNames) state.behaviours.push_back(StateBehaviour::Named(name));
        // The data may list events in any order. The sort is not stable, so events with equal
        // times can end up either way round.
        std::ranges::sort(state.events, {}, &ClipEvent::time);
    }

    for (Transition& transition : layer.transitions) {
        // The target and the parameter indices must be set before the exits are filled: those hold
        // copies, which later changes would not reach.
        transition.target = RequireState(layer, transition.to);
        for (Condition& condition : transition.when) condition.parameterIndex = RequireParameter(condition.parameter);
        for (const std::string& name : transition.from)
            layer.states[RequireState(layer, name)].exits.push_back(transition);
        // Without `from`, a transition to Die among the states Idle, Run and Die becomes an exit
        // of Idle and Run, but not of Die, which would otherwise keep re-entering itself. A state
        // listed in `from` may be its own target. The exits of a state keep the order of the
        // layer's transitions, and that order decides when several hold.
        for (State& state : layer.states) {
            if (transition.from.empty() && state.name != transition.to) state.exits.push_back(transition);
        }
    }
}

}  // namespace Platform
