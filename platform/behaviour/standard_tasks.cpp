#include "platform/behaviour/standard_tasks.h"

#include <limits>

#include "platform/behaviour/behaviour_tree.h"
#include "platform/core/random.h"
#include "platform/core/time.h"

namespace Platform::StandardTasks {
namespace {

using enum TaskStatus;

/// What a change in a composite's conditions interrupts: its own later children, its later siblings, or both.
enum class AbortKind { None, Self, LowerPriority, Both };

class Composite : public BehaviourTask {
    std::pair<int, int> ChildRange() const final { return {1, std::numeric_limits<int>::max()}; }
};

/// Runs its children in turn for as long as they end with `GoOn`.
template <TaskStatus GoOn>
class InTurn : public Composite {
public:
    bool HasChanged() final {
        return std::ranges::any_of(Children().first(_finished),
                                   [](BehaviourTask* child) { return child->HasChanged(); });
    }
    bool Interrupts() final {
        return (_abort == AbortKind::LowerPriority || _abort == AbortKind::Both) && HasChanged();
    }

private:
    void Bind(TaskFields& fields) final { fields.Read("abort", _abort); }
    void OnStart() final { _finished = 0; }

    TaskStatus OnUpdate() final {
        GoBackToChange();
        while (_finished < Children().size()) {
            const TaskStatus status = Children()[_finished]->Tick();
            if (status == Running) return Running;
            ++_finished;
            if (status != GoOn) return status;
        }
        return GoOn;
    }

    void GoBackToChange() {
        const bool watchesOwn = _abort == AbortKind::Self || _abort == AbortKind::Both;
        for (std::size_t index = 0; index < _finished; ++index) {
            BehaviourTask& child = *Children()[index];
            if (watchesOwn ? child.HasChanged() : child.Interrupts()) {
                Children()[std::exchange(_finished, index)]->Abort();
            }
        }
    }

    AbortKind _abort = AbortKind::None;
    std::size_t _finished = 0;
};

class Sequence final : public InTurn<Success> {};
class Selector final : public InTurn<Failure> {};

/// Runs all its children side by side; fails as soon as one does, and succeeds when all have.
class Parallel final : public Composite {
    void OnStart() override { _succeeded.assign(Children().size(), false); }

    TaskStatus OnUpdate() override {
        TaskStatus result = Success;
        for (std::size_t index = 0; index < _succeeded.size(); ++index) {
            if (_succeeded[index]) continue;
            const TaskStatus status = Children()[index]->Tick();
            if (status == Failure) return Failure;
            if (status == Running) result = Running;
            _succeeded[index] = status == Success;
        }
        return result;
    }

    std::vector<bool> _succeeded;
};

/// Runs all its children side by side, and ends as the first of them does.
class Race final : public Composite {
    TaskStatus OnUpdate() override {
        for (BehaviourTask* child : Children()) {
            if (const TaskStatus status = child->Tick(); status != Running) return status;
        }
        return Running;
    }
};

/// Gives its child's endings another meaning. To go on running is to start the child again in the next tick.
template <TaskStatus OnSuccess, TaskStatus OnFailure>
class Decorator : public BehaviourTask {
public:
    bool HasChanged() final { return OnSuccess != OnFailure && Children().front()->HasChanged(); }

private:
    std::pair<int, int> ChildRange() const final { return {1, 1}; }

    TaskStatus OnUpdate() final {
        const TaskStatus status = Children().front()->Tick();
        return status == Running ? Running : status == Success ? OnSuccess : OnFailure;
    }
};

class Inverter final : public Decorator<Failure, Success> {};
class ReturnSuccess final : public Decorator<Success, Success> {};
class ReturnFailure final : public Decorator<Failure, Failure> {};
class UntilSuccess final : public Decorator<Success, Running> {};
class UntilFailure final : public Decorator<Running, Failure> {};
class Repeater final : public Decorator<Running, Running> {};

/// Succeeds after "seconds", or after a random time between that and "atMost".
class Wait final : public ActionTask {
    void Bind(TaskFields& fields) override {
        fields.Read("seconds", _seconds);
        fields.Read("atMost", _atMost);
    }
    void OnStart() override { _due = Time::Now() + (_atMost ? Random::Range(_seconds, *_atMost) : _seconds); }
    TaskStatus OnUpdate() override { return Time::Now() >= _due ? Success : Running; }

    float _seconds = 1.0f;
    std::optional<float> _atMost;
    double _due = 0.0;
};

class IsTrue final : public ConditionalTask {
    void Bind(TaskFields& fields) override { fields.Bind("value", _value); }
    TaskStatus OnUpdate() override { return SuccessIf(*_value); }

    Shared<bool> _value;
};

class SetBool final : public ActionTask {
    void Bind(TaskFields& fields) override {
        fields.Bind("variable", _variable);
        fields.Bind("value", _value);
    }
    TaskStatus OnUpdate() override {
        *_variable = *_value;
        return Success;
    }

    Shared<bool> _variable;
    Shared<bool> _value;
};

}  // namespace

void Register() {
    BehaviourTree::RegisterTasks<Sequence, Selector, Parallel, Race, Inverter, ReturnSuccess, ReturnFailure,
                                 UntilSuccess, UntilFailure, Repeater, Wait, IsTrue, SetBool>();
}

}  // namespace Platform::StandardTasks
