/*
 * Passes the UI component types to the registry and ties four start-up functions to their phases.
 * The functions are only handed over here, to be called when their phase comes: camera anchoring
 * before the scene loads, the others after it.
 */
#include "ui/register.h"

#include "ui/core/camera_anchor.h"
#include "ui/core/input_manager.h"
#include "ui/core/mask.h"
#include "ui/core/screen_fitters.h"
#include "ui/core/ui_camera.h"
#include "ui/gamepad/button_control.h"
#include "ui/gamepad/gamepad.h"
#include "ui/gamepad/stick_control.h"
#include "ui/lists/linear_list_view.h"
#include "ui/views/back_manager.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"
#include "ui/views/blocker.h"
#include "ui/widgets/base_button.h"
#include "ui/widgets/check_box.h"
#include "ui/widgets/drag_element.h"
#include "ui/widgets/input_field.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/scroll_bar.h"
#include "ui/widgets/slider.h"
#include "ui/widgets/tabs.h"
#include "ui/widgets/toggle.h"

namespace Quorvane {

void RegisterUI(Platform::Registry& registry) {
    using namespace UI;
    using namespace VirtualGamepad::Controls;
    registry.AddComponents<Element, UICamera, CameraAnchor, SpriteResizer, BoxColliderScaler, Mask>();
    registry.AddComponents<View, BasePage, BasePopup, BaseMessageBox, Blocker>();
    registry.AddComponents<ListView, VerticalListView, HorizontalListView, ListElement>();
    registry.AddComponents<BaseButton, CheckBox, Toggle, ToggleIndicator, Tab, TabContent, TabView>();
    registry.AddComponents<BaseSlider, Slider, ScrollBar, Handle, ProgressBar, InputField, DragElement>();
    // Gamepad keeps its qualifier because only the nested Controls namespace is opened above.
    registry.AddComponents<VirtualGamepad::Gamepad, ButtonControl, StickControl>();

    registry.OnStartup(Platform::StartupPhase::BeforeSceneLoad, CameraAnchor::Init);
    registry.OnStartup(Platform::StartupPhase::AfterSceneLoad, InputManager::Init);
    // Each page transition takes a Blocker from the recycler and shows it at once, so its template
    // has to exist before the first page opens.
    registry.OnStartup(Platform::StartupPhase::AfterSceneLoad, Recycler::Init);
    // Until this has run, a page that is not loaded yet cannot be opened, as its loading routine
    // runs on this instance.
    registry.OnStartup(Platform::StartupPhase::AfterSceneLoad, BackManager::Init);
}

}  // namespace Quorvane
