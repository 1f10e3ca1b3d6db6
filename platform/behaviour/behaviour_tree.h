#pragma once

#include <memory_resource>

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

    /// A tree's tasks and their lists of children lie side by side, since a tick visits them one after another.
    using TaskMemory = std::pmr::polymorphic_allocator<>;
    using Factory = BehaviourTask& (*)(TaskMemory&);

    /// Makes task types known to trees, under their names without namespaces.
    template <class... Tasks>
    static void RegisterTasks() {
        (RegisterTask(TypeName<Tasks>(),
                      [](TaskMemory& memory) -> BehaviourTask& { return *memory.new_object<Tasks>(); }),
         ...);
    }

    /// Switched off by one of its own tasks, in the tick that still runs.
    bool IsInterrupted() const { return _isInterrupted; }

private:
    friend void RegisterBehaviour(Registry& registry);

    /// Ends a task, whose memory goes back with the rest of the tree's.
    struct InPlace {
        void operator()(BehaviourTask* task) const { std::destroy_at(task); }
    };

    void OnEnable() override;
    void OnDisable() override;

    static void RegisterTask(std::string name, Factory factory);
    static void TickAll();
    void Tick();
    void Build();
    BehaviourTask& Build(const Data& node, TreeVariables& variables);
    void Complete();

    static constexpr std::size_t TaskMemoryBlock = 8192;  // bytes, for the first block; further ones as needed

    Asset<TreeDefinition> _definition;

    std::pmr::monotonic_buffer_resource _taskMemory{TaskMemoryBlock};
    std::vector<std::unique_ptr<BehaviourTask, InPlace>> _tasks;  // parents first
    BehaviourTask* _root = nullptr;
    bool _isBuilt = false;
    bool _isTicking = false;
    bool _isInterrupted = false;
};

void RegisterBehaviour(Registry& registry);

}  // namespace Platform
