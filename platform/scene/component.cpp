/*
 * Switches a component on and off and keeps its routines, leaving hooks and update lists to the
 * scene graph.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene_graph_private.h"

namespace Platform {

Component::~Component() { StopAllRoutines(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Before waking only the flag is kept; the graph reads it when the object first becomes
    // active.
    if (_woken) sceneGraph->Reconcile(*this);
}

void Component::SetUpdating(bool updating) {
    // A type without `OnUpdate` takes itself off again when the default is reached.
    _lacksHook[Update] = !updating;
    if (updating && _running && _started) sceneGraph->Enlist(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive() || _destroyed) return {};
    // Finished handles are swept out only when the vector would have to grow.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    }
    const RoutineHandle handle(routine);
    // Stored before it runs, so that its first step can already stop it.
    _routines.push_back(handle);
    routine._job->Resume();
    return handle;
}

void Component::StopAllRoutines() {
    while (!_routines.empty()) {
        const RoutineHandle last = std::move(_routines.back());
        _routines.pop_back();
        last.Stop();
    }
}

}  // namespace Platform
