/*
 * Leads components through their hooks as objects become active, inactive or doomed. A change of
 * activity is first marked over a whole tree and only then reconciled, so that hooks see the
 * outcome; starting, frame hooks and destruction work through lists of their own. Hooks may
 * switch, spawn or doom objects while a list is being walked, which is why those loops go by
 * index.
 */
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/scene_graph_private.h"

namespace Platform {
namespace {

// An exception ends this hook alone: it is logged, and the caller carries on.
void CallHook(Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& error) {
        Log::Error("{} on \"{}\": {}", TypeName(typeid(component)), component.GetObject().Name(), error.what());
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace

void SceneGraph::RefreshActivity(SceneObject& root) {
    const std::size_t first = _marked.size();
    MarkActivity(root);
    ReconcileMarked(first);
}

void SceneGraph::MarkActivity(SceneObject& object) {
    const Transform* parent = object._transform._parent;
    const bool allowed = parent ? parent->_object._active : object._scene != nullptr;
    const bool active = allowed && object._activeSelf && !object._dying;
    // Descendants depend on this object only through its active flag, so an unchanged flag ends
    // the walk.
    if (active == object._active) return;
    object._active = active;
    for (const auto& component : object._components) _marked.emplace_back(component.get());
    for (Transform* child : object._transform._children) MarkActivity(child->_object);
}

void SceneGraph::ReconcileMarked(std::size_t first) {
    // Hooks can mark further components; a nested call handles those above this range and cuts the
    // stack back to where it began. The end is therefore fixed, and entries are reached by index
    // since the vector may move.
    for (std::size_t index = first, end = _marked.size(); index < end; ++index) {
        if (Component* component = _marked[index].Get()) Reconcile(*component);
    }
    _marked.resize(first);
}

void SceneGraph::Reconcile(Component& component) {
    const auto isLive = [&] { return component._object->_active && !component._destroyed; };
    // Waking ignores the component's own switch. OnWake may turn off the object or the component,
    // so both are read again below.
    if (isLive() && !component._woken) {
        component._woken = true;
        CallHook(component, &Component::OnWake);
    }
    if (!isLive()) component.StopAllRoutines();

    const bool shouldRun = isLive() && component._enabled;
    if (shouldRun == component._running) return;
    // Set before the hooks, so that a change made within one is compared with the new state.
    component._running = shouldRun;
    if (!shouldRun) return CallHook(component, &Component::OnDisable);

    if (component._started) {
        Enlist(component);
    } else {
        // Switching off and on before the start can add it twice; StartNewComponents skips the
        // second entry by the started flag.
        _starting.emplace_back(&component);
    }
    CallHook(component, &Component::OnEnable);
}

void SceneGraph::Enlist(Component& component) {
    for (int hook = 0; hook < Component::FrameHookCount; ++hook) {
        if (component._lacksHook[hook] || component._listed[hook]) continue;
        component._listed[hook] = true;
        _hooked[hook].emplace_back(&component);
    }
}

void SceneGraph::StartNewComponents() {
    // The size is read anew each time, so components enabled by an OnStart are started in the same
    // pass.
    for (std::size_t index = 0; index < _starting.size(); ++index) {
        Component* component = _starting[index].Get();
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        Enlist(*component);
        CallHook(*component, &Component::OnStart);
    }
    _starting.clear();
}

void SceneGraph::Update() { RunFrameHook(Component::Update, &Component::OnUpdate); }
void SceneGraph::LateUpdate() { RunFrameHook(Component::LateUpdate, &Component::OnLateUpdate); }
void SceneGraph::PhysicsStep() { RunFrameHook(Component::PhysicsStep, &Component::OnPhysicsStep); }

void SceneGraph::RunFrameHook(Component::FrameHook hook, void (Component::*call)()) {
    std::vector<Ref<Component>>& list = _hooked[hook];
    const std::size_t count = list.size();  // whoever joins meanwhile waits for the next round
    // Entries that stay move to the front. With 5 entries, of which one leaves, and 1 newcomer,
    // indices 0 to 3 are kept, index 4 is erased and the newcomer moves from 5 to 4.
    std::size_t kept = 0;
    for (std::size_t index = 0; index < count; ++index) {
        Component* component = list[index].Get();
        if (!component) continue;
        const auto wants = [&] { return component->_running && !component->_lacksHook[hook]; };
        if (wants()) CallHook(*component, call);
        // Until here the flag stays set, so Enlist cannot add a second entry while the hook runs.
        component->_listed[hook] = wants();
        if (component->_listed[hook]) list[kept++] = list[index];
    }
    list.erase(list.begin() + kept, list.begin() + count);
}

void SceneGraph::DestroyLater(Ref<Object> target, double dueTime) {
    if (target) _doomed.push_back({target, dueTime});
}

void SceneGraph::DestroyDue() {
    for (std::size_t index = 0; index < _doomed.size(); ++index) {
        // Copied, because a hook may doom more and move the vector.
        const Doomed doomed = _doomed[index];
        if (doomed.dueTime > Time::Now()) continue;
        if (const auto object = doomed.target.As<SceneObject>()) {
            DestroyTrees({&object->_transform});
        } else if (const auto scene = doomed.target.As<Scene>()) {
            DestroyScene(*scene);
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.target; });
}

void SceneGraph::DestroyAll() {
    // The persistent scene goes last, so that services outlive their users; a farewell hook may make one anew.
    while (_scenes.size() > 1 || !PersistentScene()._roots.empty()) {
        if (_scenes.size() > 1) {
            DestroyScene(*_scenes.back());
        } else {
            DestroyTrees(PersistentScene()._roots);
        }
    }
}

void SceneGraph::DestroyScene(Scene& scene) {
    // Forgotten before the hooks run, so that objects they spawn join another scene by default.
    std::erase(_loadedScenes, Ref(&scene));
    if (_activeScene == &scene) _activeScene = {};
    while (!scene._roots.empty()) DestroyTrees(scene._roots);
    std::erase_if(_scenes, [&](const auto& each) { return each.get() == &scene; });
}

// Takes the list by value, since hooks and freeing change the scene's own.
void SceneGraph::DestroyTrees(std::vector<Transform*> roots) {
    // All hooks run before anything is freed, so that they can still reach each other's objects.
    const std::size_t first = _marked.size();
    for (Transform* root : roots) {
        root->_object._dying = true;
        MarkActivity(root->_object);
    }
    ReconcileMarked(first);

    // Passes repeat until one retires nothing, which catches components that hooks add meanwhile.
    for (bool again = true; again;) {
        again = false;
        for (Transform* root : roots) again |= RetireTree(root->_object);
    }
    const std::vector<Ref<Transform>> doomed(roots.rbegin(), roots.rend());  // a hook may have nested one in another
    for (const Ref<Transform>& root : doomed) {
        if (root) Free(root->_object);
    }
}

bool SceneGraph::Retire(Component& component) {
    if (component._destroyed) return false;
    // Set first, so that Reconcile treats it as dead: a running component gets OnDisable, and one
    // that never woke stays asleep.
    component._destroyed = true;
    Reconcile(component);
    if (component._woken) CallHook(component, &Component::OnDestroy);
    return true;
}

bool SceneGraph::RetireTree(SceneObject& object) {
    bool any = false;
    object.ForEachComponentInChildren<Component>([&](Component& component) { any |= Retire(component); },
                                                 Search::IncludeInactive);
    return any;
}

}  // namespace Platform
