/*
 * Runs a stack of page types over a main page, with a loading page outside it. Open loads a page
 * that is not there yet and then calls itself again; OpenLoaded updates the stack and picks the
 * page to close; Transition plays the close, then the opening, then the clean-up. The shared
 * OpenInProgress flag is up for all of that, and requests to open or close are turned away
 * meanwhile.
 */
#include "ui/views/base_page.h"

#include "foundation/engine_extensions/type_extensions.h"
#include "ui/core/layer_manager.h"
#include "ui/views/back_manager.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_popup.h"
#include "ui/views/blocker.h"

using namespace Platform;
using Quorvane::TypeExtensions::ImplementsInterface;

namespace Quorvane::UI {
namespace {

struct PageLayer {
    ViewRegistry Pages{ViewType::Kind::Page, {BasePage::SceneName, "Page", "page", "Page"}};
    // The main page is not kept here, so with an empty stack it or the loading page may still be
    // showing.
    std::vector<ViewType> Stack;  // the top is last
    Ref<BasePage> BaseMainPage;
    Ref<BasePage> BaseLoadingPage;
    bool OpenInProgress = false;
};

Global<PageLayer> layer;

bool IsOpen(Ref<BasePage> page) { return page && page->ViewState() == ViewState::Open; }

void Reject(std::string_view page, std::string_view reason) {
    Log::Warning("[PageStack] Request on open {} rejected, {}.", page, reason);
}

void ReportNotRegistered(std::string_view page) { Log::Error("[PageStack] Can't open page {}: not registered", page); }

}  // namespace

ViewRegistry& BasePage::Registry() { return layer->Pages; }

Ref<BasePage> BasePage::TopPage() { return IsStackEmpty() ? nullptr : Find(layer->Stack.back()); }
Ref<BasePage> BasePage::BaseMainPage() { return layer->BaseMainPage; }
Ref<BasePage> BasePage::BaseLoadingPage() { return layer->BaseLoadingPage; }
bool BasePage::IsStackEmpty() { return layer->Stack.empty(); }
bool BasePage::OpenInProgress() { return layer->OpenInProgress; }
bool BasePage::IsPageInStack(ViewType type) { return std::ranges::count(layer->Stack, type) > 0; }

bool BasePage::IsOpened(ViewType type) {
    if (type == ViewType::Of<IMainPage>()) return IsOpen(BaseMainPage());
    if (type == ViewType::Of<ILoadingPage>()) return IsOpen(BaseLoadingPage());
    return IsOpen(Find(type));
}

Ref<BasePage> BasePage::GetPage(ViewType type) {
    const Ref<BasePage> page = Find(type);
    if (!page) Log::Warning("[PageStack] could not find Page of type {}", type.FullName());
    return page;
}

// The page is registered before OnCreate, so that code can already look it up. A later main or
// loading page takes the place of an earlier one.
void BasePage::Introduce(BasePage& page) {
    if (ImplementsInterface<ILoadingPage>(page)) layer->BaseLoadingPage = &page;
    if (ImplementsInterface<IMainPage>(page)) layer->BaseMainPage = &page;
    Registry().Register(page);
    page.OnCreate();
}

void BasePage::Adopt(BasePage& page) {
    Introduce(page);
    if (page.ActiveBehaviour == ActiveBehaviour::ActiveOnShow) page.GetObject().SetActive(false);
}

Routine BasePage::LoadLoadingPage() {
    if (BaseLoadingPage()) co_return;
    // Uses Introduce and not Adopt, so the loading page is not deactivated here, whatever its
    // ActiveBehaviour.
    co_await Registry().Load("LoadingPage", *LoadingPagePath,
                             [](View& view) { Introduce(static_cast<BasePage&>(view)); });
}

void BasePage::Open(ViewType type, SharedViewParam param) {
    if (OpenInProgress()) return Reject(type.Name(), "transition in progress");
    if (const Ref<BasePage> page = Find(type)) return OpenLoaded(*page, std::move(param));
    if (!BackManager::Instance()) return ReportNotRegistered(type.Name());
    // The second Open repeats the checks, so a transition that began during the load still gets
    // the page refused.
    BackManager::Instance()->StartRoutine(Load(type, [type, param] {
        // A template with another page on it must not be loaded over and over.
        Find(type) ? Open(type, param) : Log::Error("Unregistered page with id - {}", type.Name());
    }));
}

void BasePage::OpenLoaded(BasePage& page, SharedViewParam param) {
    const ViewType type = page.Type();
    Ref<BasePage> toClose = TopPage();
    if (toClose == &page) return Reject(type.FullName(), "already opened");
    if (ImplementsInterface<ILoadingPage>(page)) return ShowLoadingPage();
    if (ImplementsInterface<IMainPage>(page)) {
        if (IsOpen(&page)) return Reject("MainPage", "already opened");
        toClose = IsStackEmpty() ? BaseLoadingPage() : Pop();
    }

    // With nothing stacked and the loading page showing, it is the loading page that gives way,
    // not the main page.
    if (!toClose && IsOpen(BaseLoadingPage())) {
        layer->Stack.push_back(type);
        return Transition(&page, BaseLoadingPage(), std::move(param));
    }
    // The first stacked page covers the main page, which closes for it.
    if (!toClose && BaseMainPage() != &page) toClose = BaseMainPage();

    // toClose was chosen before the stack changes, so the old top still gets its close animation.
    // Going back to A with A, B, C stacked pops C and B, closes C and opens A.
    if (ImplementsInterface<ISystemPage>(page)) {
        Clear();
    } else if (IsPageInStack(type)) {
        while (layer->Stack.back() != type) Pop();
    } else {
        layer->Stack.push_back(type);
    }

    if (IsOpen(&page)) return Log::Info("Page {} already opened", type.Name());
    Transition(&page, toClose, std::move(param));
}

void BasePage::OpenLoadingPage(SharedViewParam) {
    if (OpenInProgress()) return Reject("LoadingPage", "transition in progress");
    if (!BaseLoadingPage()) return ReportNotRegistered("LoadingPage");
    if (BaseLoadingPage() == TopPage()) return Reject("LoadingPage", "already opened");
    ShowLoadingPage();
}

void BasePage::ShowLoadingPage() {
    // reopen is read before the message boxes and popups close, but the transition check runs
    // afterwards, since a page may have started to open in between.
    const auto show = [reopen = IsOpen(BaseLoadingPage())] {
        if (OpenInProgress()) return Log::Info("Transition in progress");
        // The stack is emptied first: pages that open at once may already go on to fill it.
        const Ref<BasePage> top = TopPage();
        Clear();
        if (reopen) {
            // The loading page is showing already, so no page is opened: the old top closes, and
            // OnOpenStart is then called directly.
            return Transition({}, top, {}, [] {
                const ViewParam empty;
                BaseLoadingPage()->OnOpenStart(&empty);
            });
        }
        const Ref<BasePage> toClose = top ? top : BaseMainPage();
        Transition(BaseLoadingPage(), toClose, toClose ? ViewParam() : SharedViewParam());
    };
    BaseMessageBox::CloseAll([show] { BasePopup::CloseAll(show); });
}

void BasePage::CloseLast() {
    if (IsStackEmpty()) return Log::Warning("Stack is empty");
    Close(layer->Stack.back());
}

void BasePage::Close(ViewType type) {
    const Ref<BasePage> page = Find(type);
    if (OpenInProgress()) return Log::Info("Transition in progress");
    if (page.As<IMainPage>()) return Log::Info("Main page close impossible");
    if (!page) return Log::Info("Unregistered page with id - {}", type.Name());
    if (page->State == ViewState::Close) return Log::Info("Page {} already closed", type.Name());
    if (IsStackEmpty()) return Log::Info("Stack is empty");

    const Ref<BasePage> toClose = Pop();
    // The page now on top comes back, without a parameter: with A and B stacked, closing B opens
    // A, and closing A then opens the main page.
    Transition(IsStackEmpty() ? BaseMainPage() : TopPage(), toClose);
}

// Needs a stack that is not empty. The page's state is left alone here; StartCloseAnimation or
// Clear sets it.
Ref<BasePage> BasePage::Pop() {
    const Ref<BasePage> top = TopPage();
    layer->Stack.pop_back();
    return top;
}

void BasePage::Clear() {
    while (!IsStackEmpty()) Pop()->State = ViewState::Close;
}

// Either page may be empty: without toClose the opening starts at once, and without toOpen the
// clean-up follows the close directly.
void BasePage::Transition(Ref<BasePage> toOpen, Ref<BasePage> toClose, SharedViewParam param, Action complete) {
    if (toOpen) toOpen->GetObject().SetActive(true);
    layer->OpenInProgress = true;
    const Ref<Blocker> blocker = Recycler::Get<Blocker>();
    blocker->Show(LayerManager::Page());

    const Action end = [=] {
        blocker->Hide();
        // Lowered before complete runs, so that complete may itself open a page.
        layer->OpenInProgress = false;
        if (complete) complete();
        const bool replaced = toOpen && toClose && toOpen != toClose;
        if (replaced && toClose->ActiveBehaviour != ActiveBehaviour::AlwaysActive)
            toClose->GetObject().SetActive(false);
    };
    const Action open = [=] {
        if (!toOpen) return end();
        // Subscribed before the start, or an animation that ends at once would go unnoticed.
        toOpen->OpenAnimationCompleted.Subscribe(end);
        toOpen->StartOpenAnimation(toClose, param);
    };

    if (!toClose) return open();
    toClose->CloseAnimationComplete.Subscribe(open);
    toClose->StartCloseAnimation(toOpen);
}

// The parameter is kept because CompleteAnimationOpen calls its Opened hook later.
void BasePage::StartOpenAnimation(Ref<View> previousView, SharedViewParam param) {
    _viewParam = param;
    _viewParam.Invoke(&ViewParam::Open);
    OpenStart->Raise(*this);
    View::StartOpenAnimation(previousView, param);
}

void BasePage::CompleteAnimationOpen() {
    State = ViewState::Open;
    View::CompleteAnimationOpen();
    OpenComplete->Raise(*this);
    _viewParam.Invoke(&ViewParam::Opened);
}

void BasePage::StartCloseAnimation(Ref<View> nextView) {
    // Set as the closing starts, whereas Open is set only when the opening has ended, so a page in
    // motion does not count as open.
    State = ViewState::Close;
    LayerView::StartCloseAnimation(nextView);
}

}  // namespace Quorvane::UI
