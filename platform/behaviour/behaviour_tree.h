#pragma once

#include "platform/behaviour/behaviour_task.h"
#include "platform/scene/component.h"

namespace Platform {

class Registry;

/// The data of a behaviour tree. The format is described in docs/world.md.
struct TreeDefinition {
    static Asset<TreeDefinition> Load(std::string_view path);
    static void Describe(Fields<TreeDefinition>& fields) {
        fields.Optional("variables", &TreeDefinition::variables);
        fields.Required("root", &TreeDefinition::root);
    }

    std::vector<std::string> variables;
    Data root;

    std::string path;
};

/// Ticks a tree of tasks once a frame while it is enabled, starting over whenever the root has finished.
/// The tasks are made once, before the first tick. Disabling ends those that run; enabling starts from the root.
class BehaviourTree final : public Component {
public:
    static void Describe(Fields<BehaviourTree>& fields) { fields.Required("tree", &BehaviourTree::_definition); }

    /// Makes task types known to trees, under their names without namespaces.
    template <class... Tasks>
    static void RegisterTasks() {
        (RegisterTask(TypeName<Tasks>(), [] { return std::unique_ptr<BehaviourTask>(new Tasks()); }), ...);
    }

    /// Switched off by one of its own tasks, in the tick that still runs.
    bool IsInterrupted() const { return _isInterrupted; }

private:
    friend void RegisterBehaviour(Registry& registry);
    using Factory = std::unique_ptr<BehaviourTask> (*)();

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterTask(std::string name, Factory factory);
    static void TickAll();
    void Tick();
    void Build();
    BehaviourTask& Build(const Data& node, TreeVariables& variables);
    void Complete();

    Asset<TreeDefinition> _definition;

    std::vector<std::unique_ptr<BehaviourTask>> _tasks;  // parents first
    BehaviourTask* _root = nullptr;
    bool _isBuilt = false;
    bool _isTicking = false;
    bool _isInterrupted = false;
};

void RegisterBehaviour(Registry& registry);

}  // namespace Platform
