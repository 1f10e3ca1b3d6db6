#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"
#include "ui/core/view_type.h"
#include "ui/views/view_param.h"

namespace Quorvane::UI {

/// Pages use `Open` and `Close`; popups and message boxes `Opening`, `Opened`, `Closing` and `Closed`.
enum class ViewState { Close, Closed, Closing, Stack, Open, Opened, Opening };

/// When a page's object is on: always, from its loading until another page replaces it, or only from its opening.
enum class ActiveBehaviour { AlwaysActive, ActiveOnLoad, ActiveOnShow };

/// A screen. Its layer loads it once from a template, and opens and closes it through the operations here.
class View : public Element {
public:
    static void Describe(Platform::Fields<View>& fields);

    /// Whether a view of that type has been loaded by any layer.
    static bool IsRegistered(ViewType type);

    UI::ViewState ViewState() const { return State; }
    ViewType Type() const;

    /// The base class of the view's layer.
    virtual ViewType BaseType() const = 0;

    virtual void Close() = 0;
    virtual void BackPressed() { Close(); }

    /// Open a page, a popup and a message box, in that order.
    virtual void OpenMenu(ViewType type);
    virtual void OpenWindow(ViewType type);
    virtual void OpenPopup(ViewType type);

    UI::ActiveBehaviour ActiveBehaviour = ActiveBehaviour::ActiveOnShow;

protected:
    /// Once, right after loading.
    virtual void OnCreate() {}

    /// `param` is null when the view is opened without any.
    virtual void OnOpenStart([[maybe_unused]] const ViewParam* param) {}
    virtual void OnOpenComplete() {}
    virtual void OnCloseStart() {}
    virtual void OnCloseComplete() {}

    /// Show and hide the view. The layer's transition lasts until these have led to the matching completion below.
    virtual void PlayAnimationOpen([[maybe_unused]] Platform::Ref<View> previousView) {}
    virtual void PlayAnimationClose([[maybe_unused]] Platform::Ref<View> nextView) {}

    virtual void StartOpenAnimation(Platform::Ref<View> previousView, SharedViewParam param);
    virtual void StartCloseAnimation(Platform::Ref<View> nextView);
    virtual void CompleteAnimationOpen();
    virtual void CompleteAnimationClose();

    /// Hands each field that points to a control to `HandleCustomAttributes`.
    void OnRegistered();
    virtual void HandleCustomAttributes(IControl&, const Platform::Field&) {}

    /// Makes a parked instance of a view's template in the next frame, and ends with that frame.
    static Platform::Routine LoadObject(std::string objectPath, std::function<void(Platform::SceneObject&)> complete);

    /// Each is raised once, by the next completion, and is then empty.
    Platform::Event<> OpenAnimationCompleted;
    Platform::Event<> CloseAnimationComplete;

    UI::ViewState State = ViewState::Close;

private:
    friend class BasePage;
    friend class ModalSlot;
    friend class ViewRegistry;

    static inline Platform::Global<std::vector<ViewType>> Registered;
};

}  // namespace Quorvane::UI
