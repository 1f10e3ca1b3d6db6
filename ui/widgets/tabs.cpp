/*
 * Switches between panels, with animations or at once. TabView::Open closes the open tab and opens
 * the requested one from the completion of that close, holding `_isTransition` until the new panel
 * is open; a request made meanwhile waits in `_nextTab`. Show takes the instant path without
 * callbacks. A Tab updates its own state and passes the work on to its content.
 */
#include "ui/widgets/tabs.h"

using namespace Platform;

namespace Quorvane::UI {

void TabContent::Open(Action complete) {
    _isWanted = true;
    OnOpenStart();
    PlayAnimationOpen([self = Ref(this), complete] {
        self->OnOpenComplete();
        if (complete) complete();
    });
}

void TabContent::Close(Action complete) {
    _isWanted = false;
    OnCloseStart();
    PlayAnimationClose([self = Ref(this), complete] {
        self->OnCloseComplete();
        if (complete) complete();
        if (!self->_isWanted) self->GetObject().SetActive(false);  // unless the completion has opened it again
    });
}

void TabContent::OpenInstantly() {
    _isWanted = true;
    OnOpenStart();
    OnOpenComplete();
}

void TabContent::CloseInstantly() {
    _isWanted = false;
    OnCloseStart();
    OnCloseComplete();
}

void Tab::Init() {
    Content->Init();
    OnDeactivate();
}

void Tab::Open(Action complete) {
    OnActivate();
    // The panel's object is switched on first, as a finished Close leaves it off.
    Content->GetObject().SetActive(true);
    Content->Open(std::move(complete));
}

void Tab::Close(Action complete) {
    OnDeactivate();
    Content->Close(std::move(complete));
}

void Tab::OpenInstantly() {
    OnActivate();
    Content->GetObject().SetActive(true);
    Content->OpenInstantly();
}

void Tab::CloseInstantly() {
    OnDeactivate();
    Content->CloseInstantly();
    Content->GetObject().SetActive(false);
}

void TabView::OnWake() {
    for (const Ref<Tab>& tab : Tabs) {
        tab->Init();
        tab->Click.Subscribe(this, [this, tab] { Open(tab); });
    }
    OnInit();
}

void TabView::Open(Ref<Tab> tab) {
    if (_isTransition) {
        _nextTab = tab;
        return;
    }
    if (tab == _openedTab) return;

    _isTransition = true;
    const Action open = [self = Ref(this), tab] {
        // Until the close has completed, `_openedTab` still names the tab that is closing.
        self->_openedTab = tab;
        tab->Open([self] {
            // Cleared before the waiting request is opened, or that call would only be put back
            // into `_nextTab`.
            self->_isTransition = false;
            if (const Ref<Tab> next = std::exchange(self->_nextTab, {})) self->Open(next);
        });
    };
    _openedTab ? _openedTab->Close(open) : open();
}

void TabView::Show(int index, bool updateIfSelected) {
    const Ref<Tab> tab = Tabs.at(index);
    if (tab == _openedTab && !updateIfSelected) return;
    // Showing the open tab again with `updateIfSelected` runs its opening steps without closing it
    // first.
    if (_openedTab && _openedTab != tab) _openedTab->CloseInstantly();
    _openedTab = tab;
    tab->OpenInstantly();
}

void TabView::SetActive(bool active) {
    // Only the opened tab's panel comes on with the view; if no tab is open, the panels stay off.
    for (const Ref<Tab>& tab : Tabs) tab->Content->GetObject().SetActive(active && tab == _openedTab);
    GetObject().SetActive(active);
}

}  // namespace Quorvane::UI
