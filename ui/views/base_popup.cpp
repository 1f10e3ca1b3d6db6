/*
 * Keeps one popup active and the other requests in a list. Open takes the free slot, replaces a
 * popup that is fully open, or queues; after a close, ServeAfter takes the next request from the
 * head.
 */
#include "ui/views/base_popup.h"

using namespace Platform;

namespace Quorvane::UI {

ViewRegistry& BasePopup::Registry() {
    struct Popups : ViewRegistry {
        Popups() : ViewRegistry(ViewType::Kind::Popup, {SceneName, "Popup", "popup", "Popup"}) {}
    };
    static Global<Popups> popups;
    return *popups;
}

void BasePopup::Open(ViewType type, SharedViewParam param, bool closeLast) {
    const UI::Container request{type, std::move(param)};
    if (Slot->IsIn(ViewState::Opened)) {
        // The popup on show goes to the head, so it returns before older requests: with A open and
        // X waiting, opening B leaves A, X in the list.
        if (!closeLast) Stack->PushInHead(**_activePopupContainer);
        Slot->Close(Slot->Opened(), [request, closed = Slot->Active()] { Take(request, closed); });
    } else if (!Slot->Active()) {
        Take(request, {});
    } else {
        Stack->PushInTail(request);
    }
}

// Remembers the whole request, so that Open can later put it back together with its parameter.
void BasePopup::Take(const UI::Container& request, std::optional<ViewType> previousType) {
    *_activePopupContainer = request;
    Serve(request.Type, previousType, request.Param);
}

void BasePopup::ServeAfter(std::optional<ViewType> previousType) {
    if (Slot->Active()) return;
    _activePopupContainer->reset();
    if (const std::optional<UI::Container> next = Stack->Pop()) Take(*next, previousType);
}

void BasePopup::CloseLast() {
    if (!Slot->IsIn(ViewState::Opened)) return;
    // Only a look ahead, to tell the closing popup what follows; ServeAfter removes the request.
    const std::optional<UI::Container> next = Stack->Peek();
    Slot->Close(next ? Registry().Find(next->Type) : nullptr, [closed = Slot->Active()] { ServeAfter(closed); });
}

void BasePopup::Close(ViewType type) {
    if (Slot->Active() == type) CloseLast();
}

void BasePopup::CloseAll(Action complete) {
    Stack->Clear();
    // AllClosed is raised before ServeNext, so its listeners run before a new popup is taken up.
    const auto finish = [complete, allClosed = *AllClosed] {
        if (complete) complete();
        allClosed.Raise();
        ServeNext();  // what was requested during the close
    };
    Slot->Vacate(finish, [complete] { CloseAll(complete); });
}

}  // namespace Quorvane::UI
