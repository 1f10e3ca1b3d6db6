#pragma once

#include <deque>

#include "ui/views/modal_view.h"

namespace Quorvane::UI {

/// A request for a popup.
struct Container {
    ViewType Type;
    SharedViewParam Param;
};

/// A list that is added to at both ends and taken from at its head.
template <class T>
class PopupStack {
public:
    std::optional<T> Peek() const { return _items.empty() ? std::nullopt : std::optional(_items.front()); }

    std::optional<T> Pop() {
        std::optional<T> head = Peek();
        if (head) _items.pop_front();
        return head;
    }

    void PushInHead(T item) { _items.push_front(std::move(item)); }
    void PushInTail(T item) { _items.push_back(std::move(item)); }
    void Clear() { _items.clear(); }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::deque<T> _items;
};

/// The middle layer of views, over the pages and under the message boxes.
class BasePopup : public ModalView<BasePopup> {
public:
    static constexpr std::string_view SceneName = "Popup";

    /// Raised when a `CloseAll` has finished.
    static inline Platform::Global<Platform::Event<>> AllClosed;

    /// A popup that is shown makes way, and comes back afterwards unless `closeLast`.
    /// While one is loading, opening or closing, the request waits behind the others.
    static void Open(ViewType type, SharedViewParam param = {}, bool closeLast = false);

    template <std::derived_from<BasePopup> T>
    static void Open(SharedViewParam param = {}, bool closeLast = false) {
        Open(ViewType::Of<T>(), std::move(param), closeLast);
    }

    /// These close only a popup that is fully open.
    static void CloseLast();
    static void Close(ViewType type);
    void Close() override { Close(Type()); }

    /// Drops the waiting requests and closes the active popup.
    static void CloseAll(Platform::Action complete = {});

    template <class T>
    static bool IsOpen() {
        return Slot->Active() == ViewType::Of<T>() && Slot->Opened();
    }

    /// No popup is active and none waits.
    static bool IsStackEmpty() { return !Slot->Active() && Stack->Count() == 0; }
    static bool OpenInProgress() { return Slot->IsIn(ViewState::Opening); }

protected:
    bool CanClose = true;

private:
    friend LayerView;
    friend ModalView;

    static ViewRegistry& Registry();
    static void Take(const UI::Container& request, std::optional<ViewType> previousType);
    static void ServeNext() { ServeAfter({}); }
    static void ServeAfter(std::optional<ViewType> previousType);

    static inline Platform::Global<PopupStack<UI::Container>> Stack;
    static inline Platform::Global<std::optional<UI::Container>> _activePopupContainer;
};

/// The game's door to the popup layer.
class PopupManager {
public:
    template <std::derived_from<BasePopup> T>
    static void Open(SharedViewParam param = {}, bool closeLast = false) {
        BasePopup::Open<T>(std::move(param), closeLast);
    }

    static Platform::Routine LoadAll(Platform::Action complete = {}) { return BasePopup::LoadAll(std::move(complete)); }
    static Platform::Routine LoadAll(ViewFilter predicate, Platform::Action complete) {
        return BasePopup::LoadAll(std::move(predicate), std::move(complete));
    }
};

}  // namespace Quorvane::UI
