/*
 * Carries a task through start, update and end, and lets a condition hand an answer already found
 * to the tick that follows.
 */
#include "platform/behaviour/behaviour_task.h"

#include "platform/behaviour/behaviour_tree.h"
#include "platform/core/time.h"

namespace Platform {

SceneObject& BehaviourTask::Owner() const { return _tree->GetObject(); }

TaskStatus BehaviourTask::Tick() {
    // Once a task has switched its own tree off, the tick unwinds without starting anything else.
    if (_tree->IsInterrupted()) return TaskStatus::Running;

    if (!std::exchange(_isRunning, true)) OnStart();
    const TaskStatus status = Update();
    if (status != TaskStatus::Running) Abort();
    return status;
}

void BehaviourTask::Abort() {
    // The flag drops before OnEnd runs, so a nested Abort returns at once.
    if (!std::exchange(_isRunning, false)) return;
    for (BehaviourTask* child : _children) child->Abort();
    OnEnd();
}

bool ConditionalTask::HasChanged() {
    const TaskStatus answer = OnUpdate();
    if (std::exchange(_answer, answer) == answer) return false;
    _changedInFrame = Time::Frame();
    return true;
}

TaskStatus ConditionalTask::Update() {
    // Clearing the mark lets the answer serve one tick in its own frame; a later one asks again.
    if (std::exchange(_changedInFrame, -1) != Time::Frame()) _answer = OnUpdate();
    return _answer;
}

}  // namespace Platform
