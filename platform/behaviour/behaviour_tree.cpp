/*
 * Builds trees of tasks from data and ticks the enabled ones. Enabling puts a tree on a shared
 * list, TickAll walks a copy of that list, and each tree builds its tasks in its first tick. Task
 * types must be registered before that tick, since building looks them up by name. A finished root
 * and a disabled tree both end in Complete.
 */
#include "platform/behaviour/behaviour_tree.h"

#include "platform/behaviour/standard_tasks.h"
#include "platform/core/global.h"
#include "platform/engine/registry.h"

namespace Platform {
namespace {

struct EnabledTrees {
    std::vector<Ref<BehaviourTree>> all;
    std::vector<Ref<BehaviourTree>> due;  // tasks switch trees on and off
};

Global<EnabledTrees> trees;
Global<std::map<std::string, BehaviourTree::Factory>> factories;

}  // namespace

Asset<TreeDefinition> TreeDefinition::Load(std::string_view path) {
    const std::optional<Data> data = Resources::ReadData(path);
    if (!data) return nullptr;
    auto definition = std::make_shared<TreeDefinition>(ValueFrom<TreeDefinition>(*data));
    definition->path = path;
    return definition;
}

void BehaviourTree::RegisterTask(std::string name, Factory factory) { (*factories)[std::move(name)] = factory; }

void BehaviourTree::OnEnable() { trees->all.emplace_back(this); }

void BehaviourTree::OnDisable() {
    std::erase(trees->all, Ref(this));
    if (_isTicking) {
        // Aborting here would end tasks whose updates are still on the call stack, so Tick
        // completes the tree once they have returned.
        _isInterrupted = true;
    } else {
        Complete();
    }
}

void BehaviourTree::TickAll() {
    trees->due = trees->all;
    for (const Ref<BehaviourTree>& tree : trees->due) {
        // A tree that was switched off by an earlier one is still in the copy, hence the check.
        if (tree->IsActiveAndEnabled()) Log::Guarded([&] { tree->Tick(); });
    }
}

void BehaviourTree::Tick() {
    // The flag is set before building, so a build that throws is not tried again: the root stays
    // null and later ticks do nothing.
    if (!std::exchange(_isBuilt, true)) Build();
    if (!_root) return;

    TaskStatus status = TaskStatus::Failure;
    _isTicking = true;
    Log::Guarded([&] { status = _root->Tick(); });
    _isTicking = false;
    // The exchange stands first so that the flag is cleared even when the root has finished; left
    // set, it would make every later task tick return Running without doing anything.
    if (std::exchange(_isInterrupted, false) || status != TaskStatus::Running) Complete();
}

void BehaviourTree::Complete() {
    if (!_root) return;
    // Does nothing when the root has already ended by itself. OnTreeComplete below still reaches
    // every task, even those that never started.
    _root->Abort();
    for (const auto& task : _tasks) task->OnTreeComplete();
}

void BehaviourTree::Build() {
    TreeVariables variables;
    for (const std::string& name : _definition->variables) variables.try_emplace(name);
    BehaviourTask* root = ReadingAt(_definition->path, [&] { return &Build(_definition->root, variables); });
    for (const auto& task : _tasks) task->OnAwake();
    _root = root;
}

BehaviourTask& BehaviourTree::Build(const Data& node, TreeVariables& variables) {
    const std::string& type = node["task"].AsString();
    const auto factory = factories->find(type);
    if (factory == factories->end()) throw DataError("there is no task \"" + type + "\"");

    TaskMemory memory(&_taskMemory);
    // Stored before its children are built, which puts parents first and gives the task an owner
    // should anything below throw.
    BehaviourTask& task = *_tasks.emplace_back(&factory->second(memory));
    task._tree = this;
    ReadingAt(type, [&] {
        TaskFields fields(node, variables);
        fields.Take("task");
        task.Bind(fields);
        const Data* children = fields.Take("children");
        fields.RequireAllTaken();

        std::vector<BehaviourTask*> built;
        if (children) {
            for (const Data& child : children->Items()) built.push_back(&Build(child, variables));
        }
        BehaviourTask** list = memory.allocate_object<BehaviourTask*>(built.size());
        std::ranges::copy(built, list);
        task._children = {list, built.size()};
        const auto [fewest, most] = task.ChildRange();
        const auto count = std::ssize(task._children);
        // A leaf with the default range {0, 0} is refused with one child, for example.
        if (count < fewest || count > most) throw DataError(fmt::format("it cannot have {} children", count));
    });
    return task;
}

void RegisterBehaviour(Registry& registry) {
    registry.AddComponent<BehaviourTree>();
    registry.OnStartup(StartupPhase::SubsystemRegistration, &StandardTasks::Register);
    registry.OnStage(Stage::Behaviour, &BehaviourTree::TickAll);
}

}  // namespace Platform
