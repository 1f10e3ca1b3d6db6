#pragma once

#include "ui/core/controls.h"
#include "ui/core/element.h"

namespace Quorvane::UI {

/// The panel that a tab shows.
class TabContent : public Element {
public:
    void Init() { OnInit(); }

    void Open(Platform::Action complete);

    /// Switches the panel off last of all.
    void Close(Platform::Action complete);

    void OpenInstantly();
    void CloseInstantly();

protected:
    virtual void OnInit() {}
    virtual void OnOpenStart() {}
    virtual void OnOpenComplete() {}
    virtual void OnCloseStart() {}
    virtual void OnCloseComplete() {}
    virtual void PlayAnimationOpen(Platform::Action complete) { complete(); }
    virtual void PlayAnimationClose(Platform::Action complete) { complete(); }

private:
    bool _isWanted = false;
};

/// The button of one panel.
class Tab : public Element, public IClickable {
public:
    Platform::Event<> Click;

    static void Describe(Platform::Fields<Tab>& fields) { fields.Required("Content", &Tab::Content); }

    void Init();
    void Open(Platform::Action complete);
    void Close(Platform::Action complete);
    void OpenInstantly();
    void CloseInstantly();

    void OnClick() override { Click.Raise(); }

    Platform::Ref<TabContent> Content;

protected:
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
};

/// A group of tabs, of which one is open.
class TabView : public Element {
public:
    static void Describe(Platform::Fields<TabView>& fields) { fields.Optional("Tabs", &TabView::Tabs); }

    /// Switches with the panels' animations. Of the requests made meanwhile, the latest follows.
    void Open(Platform::Ref<Tab> tab);

    /// Switches at once. Throws for an index outside `Tabs`.
    void Show(int index, bool updateIfSelected = false);

    void SetActive(bool active);

    std::vector<Platform::Ref<Tab>> Tabs;

protected:
    void OnWake() override;
    virtual void OnInit() {}

private:
    Platform::Ref<Tab> _openedTab;
    Platform::Ref<Tab> _nextTab;
    bool _isTransition = false;
};

}  // namespace Quorvane::UI
