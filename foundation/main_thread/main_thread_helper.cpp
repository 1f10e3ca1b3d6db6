/*
 * Carries actions from other threads to the main one, and passes the application's events on
 * through one persistent component. Run queues an action under a lock; OnUpdate empties the queue,
 * then raises ApplicationUpdate. BeforeSceneLoad belongs on the main thread, as it caches
 * application data and records that thread's id. Once the current helper is destroyed, Instance
 * gives an empty ref and Run drops its action.
 */
#include "foundation/main_thread/main_thread_helper.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/engine/application.h"
#include "platform/gui/gui.h"
#include "platform/scene/scene.h"

namespace Quorvane {

using namespace Platform;

namespace {

constexpr const char* HostName = "MainThreadHelper";

/// What other threads reach. It lies outside the component, because only the main thread may follow a `Ref`.
struct Shared {
    std::recursive_mutex Mutex;  // held while the actions run, and they may post more
    std::deque<Action> mainThreadActions;
    // Holds the id of no thread until BeforeSceneLoad sets it, which is how Run tells whether
    // start-up is over.
    std::atomic<std::thread::id> mainThreadId;
    std::atomic<bool> isApplicationClosing = false;
};

Global<Shared> shared;
Global<Ref<MainThreadHelper>> instance;

}  // namespace

Ref<MainThreadHelper> MainThreadHelper::Instance() {
    if (shared->isApplicationClosing) return {};
    if (!*instance) *instance = FindOrCreate();
    return *instance;
}

Ref<MainThreadHelper> MainThreadHelper::FindOrCreate() {
    const std::vector<Ref<MainThreadHelper>> found = Scenes::FindAll<MainThreadHelper>();
    // A single helper in the scene is adopted. Two or more are all destroyed and, as when there is
    // none, a new one is made.
    if (found.size() == 1) {
        SceneObject& host = found.front()->GetObject();
        host.SetName(HostName);
        host.KeepAcrossScenes();
        return found.front();
    }
    if (found.size() > 1) Log::Error("You have more than one {} in the scene. Sry, i'll kill them...'", HostName);
    for (const Ref<MainThreadHelper>& duplicate : found) Destroy(&duplicate->GetObject());
    return CreatePersistent<MainThreadHelper>(HostName);
}

void MainThreadHelper::BeforeSceneLoad() {
    MainThreadHelper& helper = *Instance();
    helper._persistentDataPath = Application::DataFolder();
    helper._version = Application::Version();
    helper._productName = Application::ProductName();

    // A `Global` must come into being on the main thread.
    [](const auto&...) {}(*ApplicationFocusChanged, *ApplicationPauseStatusChanged, *ApplicationQuit,
                          *ApplicationUpdate, *ApplicationOnGui);
    // Set last, because from here on Run no longer asks for the instance, which is the main
    // thread's to follow.
    shared->mainThreadId = std::this_thread::get_id();
}

bool MainThreadHelper::IsMainThread() { return shared->mainThreadId.load() == std::this_thread::get_id(); }

std::string MainThreadHelper::Cached(std::string MainThreadHelper::* field) {
    const Ref<MainThreadHelper> helper = Instance();
    // Once the application is closing there is no helper, and the result is an empty string.
    return helper ? (*helper).*field : std::string();
}

void MainThreadHelper::Run(Action action) {
    const bool hasStartedUp = shared->mainThreadId.load() != std::thread::id();
    if (!hasStartedUp) Instance();
    if (shared->isApplicationClosing) return;
    const std::lock_guard lock(shared->Mutex);
    // An empty action is queued too, and skipped when its turn comes.
    shared->mainThreadActions.push_back(std::move(action));
}

RoutineHandle MainThreadHelper::StartRoutineFromMainThread(Routine routine) {
    const Ref<MainThreadHelper> helper = Instance();
    // While closing, the routine is not started and the handle is empty.
    return helper ? helper->StartRoutine(std::move(routine)) : RoutineHandle();
}

void MainThreadHelper::OnWake() {
    // Each listener checks that this is the current helper, so that a duplicate does not raise the
    // same event again.
    Application::FocusChanged->Subscribe(this, [this](bool hasFocus) {
        if (Instance() == this) ApplicationFocusChanged->Raise(hasFocus);
    });
    Application::PauseChanged->Subscribe(this, [this](bool isPaused) {
        if (Instance() == this) ApplicationPauseStatusChanged->Raise(isPaused);
    });
    Gui::Pass->Subscribe(this, [this] {
        if (*instance == this) ApplicationOnGui->Raise();
    });
}

void MainThreadHelper::OnEnable() {
    // An empty instance is let pass, as it is still empty while Instance finds or makes the
    // helper.
    if (*instance && *instance != this) Destroy(&GetObject());
}

void MainThreadHelper::OnUpdate() {
    if (*instance != this) return;
    RunQueuedActions();
    ApplicationUpdate->Raise();
}

void MainThreadHelper::RunQueuedActions() {
    // Another thread's Run waits until the queue is empty. What an action posts runs in this same
    // pass, so an action must not post itself again without end.
    const std::lock_guard lock(shared->Mutex);
    std::deque<Action>& actions = shared->mainThreadActions;
    while (!actions.empty()) {
        // Taken off the queue before it runs, since the action may add to the queue.
        const Action action = std::move(actions.front());
        actions.pop_front();
        if (action) Log::Guarded(action);
    }
}

void MainThreadHelper::OnDestroy() {
    // The end of a duplicate must not pass for the end of the application.
    if (*instance != this) return;
    // Set before the event, so that a listener that asks for the instance gets an empty ref and no
    // new helper is made.
    shared->isApplicationClosing = true;
    ApplicationQuit->Raise();
}

}  // namespace Quorvane
