#pragma once

#include "ui/views/layer_view.h"

namespace Quorvane::UI {

/// The one place on screen of the popup or the message-box layer, and the transitions into and out of it.
class ModalSlot {
public:
    /// The request being served: from when it is taken, through loading and opening, until its view has closed.
    std::optional<ViewType> Active() const { return _active; }

    /// Empty while the active request still loads.
    Platform::Ref<View> Opened() const { return _opened; }
    bool IsIn(ViewState state) const { return _opened && _opened->ViewState() == state; }

    /// Opens a view, which `load` first loads if need be. If that fails the request is dropped, and `dropped` runs.
    void Serve(ViewRegistry& views, ViewType type, std::optional<ViewType> previousType, SharedViewParam param,
               Platform::Routine load, Platform::Action dropped);

    /// Closes the shown view.
    void Close(Platform::Ref<View> nextView, Platform::Action complete);

    /// Closes the view in whatever state it is. For one that is still opening, `retry` runs once it has opened.
    void Vacate(Platform::Action complete, Platform::Action retry);

private:
    void Open(View& view, Platform::Ref<View> previousView, SharedViewParam param);

    std::optional<ViewType> _active;
    Platform::Ref<View> _opened;
};

/// What popups and message boxes share. One of each is shown at a time, and further requests wait.
template <class TView>
class ModalView : public LayerView<TView> {
public:
    /// The view that is opening, shown or closing.
    static Platform::Ref<TView> Top() { return Slot->Opened().template As<TView>(); }

    /// The loaded view of that type.
    template <class T>
    static Platform::Ref<T> Get() {
        return TView::Registry().Find(ViewType::Of<T>()).template As<T>();
    }

protected:
    void StartOpenAnimation(Platform::Ref<View> previousView, SharedViewParam param) final {
        if (param) this->_viewParam = param;  // without any, the earlier callbacks stay
        this->_viewParam.Invoke(&ViewParam::Open);
        this->OpenStart->Raise(this->Self());
        View::StartOpenAnimation(previousView, param);
    }

    void CompleteAnimationOpen() final {
        this->_viewParam.Invoke(&ViewParam::Opened);
        View::CompleteAnimationOpen();
        this->OpenComplete->Raise(this->Self());
    }

private:
    friend LayerView<TView>;
    friend TView;

    static void Adopt(TView& view) {
        view.OnCreate();
        TView::Registry().Register(view);
        view.GetObject().SetActive(false);
    }

    static void Serve(ViewType type, std::optional<ViewType> previousType, SharedViewParam param) {
        Slot->Serve(TView::Registry(), type, previousType, std::move(param), ModalView::Load(type), TView::ServeNext);
    }

    static inline Platform::Global<ModalSlot> Slot;
};

}  // namespace Quorvane::UI
