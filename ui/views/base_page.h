#pragma once

#include "ui/views/layer_view.h"

namespace Quorvane::UI {

/// Opening such a page empties the stack.
class ISystemPage {
public:
    virtual ~ISystemPage() = default;
};

/// The page under the stack, which cannot be closed.
class IMainPage : public ISystemPage {};

/// The page outside the stack. Opening it first closes every message box and popup.
class ILoadingPage : public ISystemPage {};

/// The bottom layer of views: a stack of full-screen pages, of which the top one is shown.
/// One transition runs at a time, and requests that arrive meanwhile are refused.
class BasePage : public LayerView<BasePage> {
public:
    static constexpr std::string_view SceneName = "Pages";

    /// Set by the game at start-up.
    static inline Platform::Global<std::string> LoadingPagePath;
    static inline Platform::Global<std::string> MainPagePath;

    /// A page that is in the stack already is returned to.
    static void Open(ViewType type, SharedViewParam param = {});

    template <std::derived_from<BasePage> T>
    static void Open(SharedViewParam param = {}) {
        Open(ViewType::Of<T>(), std::move(param));
    }

    static void OpenLoadingPage(SharedViewParam unused = {});
    static Platform::Routine LoadLoadingPage();

    static void CloseLast();
    void Close() override { Close(Type()); }

    /// Empty, with a warning, for a page that is not loaded.
    template <class T>
    static Platform::Ref<T> GetPage() {
        return GetPage(ViewType::Of<T>()).template As<T>();
    }

    /// `IMainPage` and `ILoadingPage` stand for the pages that implement them.
    static bool IsOpened(ViewType type);
    static bool IsPageInStack(ViewType type);

    template <class T>
    static bool IsOpened() {
        return IsOpened(ViewType::Of<T>());
    }

    template <class T>
    static bool IsPageInStack() {
        return IsPageInStack(ViewType::Of<T>());
    }

    template <class T>
    static bool IsRegistered() {
        return View::IsRegistered(ViewType::Of<T>());
    }

    /// Empty when the stack is.
    static Platform::Ref<BasePage> TopPage();
    static Platform::Ref<BasePage> BaseMainPage();
    static Platform::Ref<BasePage> BaseLoadingPage();
    static bool IsStackEmpty();
    static bool OpenInProgress();

protected:
    void CompleteAnimationOpen() final;

private:
    friend LayerView;

    void StartOpenAnimation(Platform::Ref<View> previousView, SharedViewParam param) final;
    void StartCloseAnimation(Platform::Ref<View> nextView) final;

    static ViewRegistry& Registry();
    static Platform::Ref<BasePage> Find(ViewType type) { return Registry().Find(type).As<BasePage>(); }
    static Platform::Ref<BasePage> GetPage(ViewType type);
    static void Adopt(BasePage& page);
    static void Introduce(BasePage& page);

    static void OpenLoaded(BasePage& page, SharedViewParam param);
    static void ShowLoadingPage();
    static void Close(ViewType type);
    static Platform::Ref<BasePage> Pop();
    static void Clear();
    static void Transition(Platform::Ref<BasePage> toOpen, Platform::Ref<BasePage> toClose, SharedViewParam param = {},
                           Platform::Action complete = {});
};

/// The game's door to the page layer.
class PageManager {
public:
    template <std::derived_from<BasePage> T>
    static void Open(SharedViewParam param = {}) {
        BasePage::Open<T>(std::move(param));
    }

    static void OpenLoadingPage(SharedViewParam param = {}) { BasePage::OpenLoadingPage(std::move(param)); }

    template <std::derived_from<BasePage> T>
    static Platform::Routine Load(Platform::Action complete = {}) {
        return BasePage::Load<T>(std::move(complete));
    }

    static Platform::Routine LoadAll(Platform::Action complete = {}) { return BasePage::LoadAll(std::move(complete)); }
    static Platform::Routine LoadAll(ViewFilter predicate, Platform::Action complete) {
        return BasePage::LoadAll(std::move(predicate), std::move(complete));
    }
    static Platform::Routine LoadLoadingPage() { return BasePage::LoadLoadingPage(); }
};

}  // namespace Quorvane::UI
