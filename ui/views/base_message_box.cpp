/*
 * Queues requests for message boxes and feeds them to the layer's single slot. Open adds to the
 * queue and ServeNext takes from it, both right after a request and as the follow-up to a close.
 */
#include "ui/views/base_message_box.h"

using namespace Platform;

namespace Quorvane::UI {

ViewRegistry& BaseMessageBox::Registry() {
    struct MessageBoxes : ViewRegistry {
        MessageBoxes()
            : ViewRegistry(ViewType::Kind::MessageBox, {SceneName, "MessageBox", "MessageBox", "MessageBoxStack"}) {}
    };
    static Global<MessageBoxes> messageBoxes;
    return *messageBoxes;
}

void BaseMessageBox::Open(ViewType type, SharedViewParam param) {
    // The box before this one is the last in line, or the active one if none waits: with A active
    // and B queued, a request for C records B.
    const std::optional<ViewType> previous = Queue->Count() > 0 ? Queue->PeekLast().Type : Slot->Active();
    Queue->Enqueue({type, previous, std::move(param)});
    ServeNext();
}

void BaseMessageBox::ServeNext() {
    while (!Slot->Active() && Queue->Count() > 0) {
        const Container request = Queue->Dequeue();
        // The request has left the queue by now, so a match means a later one of the same type. If
        // A is a single box, the queue A, B, A drops the first A and shows B, then A.
        const bool superseded =
            Registry().Find(request.Type).As<ISingleMessageBox>() && std::ranges::count(OpenQueue(), request.Type) > 0;
        if (!superseded) Serve(request.Type, request.PrevType, request.ViewParam);
    }
}

void BaseMessageBox::CloseLast() {
    if (!Slot->IsIn(ViewState::Opened)) return;
    Slot->Close(Queue->Count() > 0 ? Registry().Find(Queue->Peek().Type) : nullptr, ServeNext);
}

void BaseMessageBox::Close() {
    if (Slot->Opened() == this) CloseLast();
}

void BaseMessageBox::CloseAll(Action complete) {
    Queue->Clear();
    const auto finish = [complete] {
        if (complete) complete();
        ServeNext();  // what was requested during the close
    };
    Slot->Vacate(finish, [complete] { CloseAll(complete); });
}

std::vector<ViewType> BaseMessageBox::OpenQueue() {
    std::vector<ViewType> types;
    for (const Container& request : Queue->ToArray()) types.push_back(request.Type);
    return types;
}

}  // namespace Quorvane::UI
