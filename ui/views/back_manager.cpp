/*
 * Works out which layer answers a request to go back. IsEmpty rests on PageLayerActive and that on
 * PopupLayerActive, so message boxes outrank popups and popups outrank pages, both for the key and
 * for Back.
 */
#include "ui/views/back_manager.h"

#include "platform/input/input.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"

using namespace Platform;

namespace Quorvane::UI {

void BackManager::Init() { *_instance = CreatePersistent<BackManager>("BackManager"); }

bool BackManager::IsEmpty() { return PageLayerActive() && BasePage::IsStackEmpty(); }
bool BackManager::PageLayerActive() { return PopupLayerActive() && BasePopup::IsStackEmpty(); }
// True even when no popup exists: it says only that no message box is in the way.
bool BackManager::PopupLayerActive() { return !BaseMessageBox::IsCloseValid(); }

Ref<View> BackManager::FrontView() {
    if (PageLayerActive()) return BasePage::IsStackEmpty() ? BasePage::BaseMainPage() : BasePage::TopPage();
    if (PopupLayerActive()) return BasePopup::Top();
    return BaseMessageBox::Top();
}

void BackManager::OnUpdate() {
    if (!ActiveInput() || !Input::KeyState(Key::Escape).wentUp) return;
    if (const Ref<View> view = FrontView()) view->BackPressed();
}

void BackManager::Back(Ref<View> instigator) {
    if (instigator.As<BaseMessageBox>() && BaseMessageBox::IsCloseValid()) return BaseMessageBox::CloseLast();
    if (IsLocked()) return;
    if (instigator.As<BasePopup>() && PopupLayerActive()) return BasePopup::CloseLast();
    // On an empty stack nothing happens, so going back from the main page does not log a warning.
    if (instigator.As<BasePage>() && PageLayerActive() && !BasePage::IsStackEmpty()) BasePage::CloseLast();
}

}  // namespace Quorvane::UI
