#pragma once

#include "ui/views/view.h"

namespace Quorvane::UI {

/// Hands the device's back key to the view in front, and hosts the layers' loading routines.
class BackManager final : public Platform::Component {
public:
    /// Start-up hook, after the first scene has loaded.
    static void Init();
    static Platform::Ref<BackManager> Instance() { return *_instance; }

    /// While locked, `Back` closes message boxes only.
    static bool IsLocked() { return _switches->locked; }
    static void SetLocked(bool locked) { _switches->locked = locked; }

    /// Whether the back key is listened to.
    static bool ActiveInput() { return _switches->activeInput; }
    static void SetActiveInput(bool active) { _switches->activeInput = active; }

    /// No message box, no popup and no stacked page.
    static bool IsEmpty();
    static bool PageLayerActive();
    static bool PopupLayerActive();

    /// The view that the back key would reach.
    static Platform::Ref<View> FrontView();

    /// Closes the last view of the instigator's layer, if no layer above it is in use.
    static void Back(Platform::Ref<View> instigator);

private:
    struct Switches {
        bool locked = false;
        bool activeInput = true;
    };

    void OnUpdate() override;

    static inline Platform::Global<Platform::Ref<BackManager>> _instance;
    static inline Platform::Global<Switches> _switches;
};

}  // namespace Quorvane::UI
