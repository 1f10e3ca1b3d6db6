#pragma once

#include "platform/behaviour/task_fields.h"
#include "platform/scene/scene_object.h"

namespace Platform {

class BehaviourTree;

enum class TaskStatus { Failure, Success, Running };

constexpr TaskStatus SuccessIf(bool condition) { return condition ? TaskStatus::Success : TaskStatus::Failure; }

/// A node of a behaviour tree. It lives as long as its tree, and can own listeners and delayed work.
class BehaviourTask : public Object {
public:
    /// Starts the task unless it is running, updates it, and ends it unless it runs on.
    TaskStatus Tick();
    /// Ends the task, and what runs below it, if it is running.
    void Abort();

    /// Whether what the task last found out about the world no longer holds. Only conditions find out anything.
    virtual bool HasChanged() { return false; }
    /// Whether the task wants to run again in place of a later sibling.
    virtual bool Interrupts() { return false; }

protected:
    BehaviourTree& Tree() const { return *_tree; }
    SceneObject& Owner() const;
    std::span<BehaviourTask* const> Children() const { return _children; }

    virtual void Bind(TaskFields& /*fields*/) {}
    /// Once, when the whole tree is built.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    /// When the root has finished, or the tree is switched off.
    virtual void OnTreeComplete() {}

private:
    friend class BehaviourTree;

    /// The fewest and the most children that the task takes.
    virtual std::pair<int, int> ChildRange() const { return {0, 0}; }
    virtual TaskStatus Update() { return OnUpdate(); }

    BehaviourTree* _tree = nullptr;
    std::span<BehaviourTask* const> _children;  // in the tree's memory
    bool _isRunning = false;
};

/// A leaf that does something.
class ActionTask : public BehaviourTask {};

/// A leaf that asks something, and that composites with an abort ask again while later tasks run.
class ConditionalTask : public BehaviourTask {
public:
    bool HasChanged() final;

private:
    TaskStatus Update() final;

    TaskStatus _answer = TaskStatus::Failure;
    std::int64_t _changedInFrame = -1;  // the tick that follows a change takes that answer, as asking may have effects
};

}  // namespace Platform
