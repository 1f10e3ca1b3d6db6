#pragma once

#include <string>

#include "foundation/main_thread/concurrent_event.h"
#include "platform/core/global.h"
#include "platform/scene/component.h"

namespace Quorvane {

/// Runs on the main thread what other threads post, and relays the application's events.
/// Once `BeforeSceneLoad` has run, any thread may call `Run` and `IsMainThread`, and subscribe to the events.
class MainThreadHelper final : public Platform::Component {
public:
    static inline Platform::Global<ConcurrentEvent<bool>> ApplicationFocusChanged;
    static inline Platform::Global<ConcurrentEvent<bool>> ApplicationPauseStatusChanged;
    static inline Platform::Global<ConcurrentEvent<>> ApplicationQuit;

    /// Every frame, after the posted actions.
    static inline Platform::Global<ConcurrentEvent<>> ApplicationUpdate;
    static inline Platform::Global<ConcurrentEvent<>> ApplicationOnGui;

    /// Found or created on first use; empty once the application is closing.
    static Platform::Ref<MainThreadHelper> Instance();

    /// Start-up hook.
    static void BeforeSceneLoad();

    static bool IsMainThread();

    /// Each is empty once the application is closing.
    static std::string GetPersistentDataPath() { return Cached(&MainThreadHelper::_persistentDataPath); }
    static std::string GetVersion() { return Cached(&MainThreadHelper::_version); }
    static std::string ProductName() { return Cached(&MainThreadHelper::_productName); }

    /// Queues the action for the next update. One that throws is logged and dropped.
    static void Run(Platform::Action action);

    static Platform::RoutineHandle StartRoutineFromMainThread(Platform::Routine routine);
    static void StopRoutineFromMainThread(const Platform::RoutineHandle& handle) { handle.Stop(); }
    static void StopRoutineFromMainThread(const Platform::Routine& routine) { Platform::RoutineHandle(routine).Stop(); }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static Platform::Ref<MainThreadHelper> FindOrCreate();
    static std::string Cached(std::string MainThreadHelper::* field);
    static void RunQueuedActions();

    std::string _persistentDataPath;
    std::string _version;
    std::string _productName;
};

}  // namespace Quorvane
