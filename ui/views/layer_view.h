#pragma once

#include "ui/views/view_registry.h"

namespace Quorvane::UI {

using ViewFilter = std::function<bool(ViewType)>;

/// What the three layers' base classes share: their events, their templates, and loading.
/// `TView` supplies `Registry()`, and `Adopt(TView&)` for a view that has just been loaded.
template <class TView>
class LayerView : public View {
public:
    static inline Platform::Global<Platform::Event<TView&>> OpenStart;
    static inline Platform::Global<Platform::Event<TView&>> OpenComplete;
    static inline Platform::Global<Platform::Event<TView&>> CloseStart;
    static inline Platform::Global<Platform::Event<TView&>> CloseComplete;

    /// Filled by the game at start-up.
    static inline Platform::Global<ViewPaths> TypePath;

    ViewType BaseType() const final { return ViewType::Of<TView>(); }

    /// `complete` runs only if this call loads the view.
    static Platform::Routine Load(ViewType type, Platform::Action complete = {}) {
        if (TView::Registry().Find(type)) co_return;
        co_await TView::Registry().Load(type, &*TypePath, [&](View& view) {
            TView::Adopt(static_cast<TView&>(view));
            if (complete) complete();
        });
    }

    template <class T>
    static Platform::Routine Load(Platform::Action complete = {}) {
        return Load(ViewType::Of<T>(), std::move(complete));
    }

    /// One after the other, in the order of `TypePath`.
    static Platform::Routine LoadAll(ViewFilter predicate, Platform::Action complete) {
        for (const auto& [type, path] : ViewPaths(*TypePath)) {
            if (!predicate || predicate(type)) co_await Load(type);
        }
        if (complete) complete();
    }

    static Platform::Routine LoadAll(Platform::Action complete = {}) { return LoadAll({}, std::move(complete)); }

protected:
    TView& Self() { return static_cast<TView&>(*this); }

    void StartCloseAnimation(Platform::Ref<View> nextView) override {
        _viewParam.Invoke(&ViewParam::Close);
        CloseStart->Raise(Self());
        View::StartCloseAnimation(nextView);
    }

    void CompleteAnimationClose() final {
        const SharedViewParam param = _viewParam;  // the next request may be for this same view
        View::CompleteAnimationClose();
        CloseComplete->Raise(Self());
        param.Invoke(&ViewParam::Closed);
    }

    SharedViewParam _viewParam;
};

}  // namespace Quorvane::UI
