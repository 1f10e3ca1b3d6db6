/*
 * Takes one modal view at a time from request to close. Serve opens a loaded view at once, or
 * first runs the load routine; Open and Close then hold a recycled blocker over the layer while
 * the animation runs. The view's completion event ends each transition, so both methods subscribe
 * before they start the animation.
 */
#include "ui/views/modal_view.h"

#include "ui/core/camera_manager.h"
#include "ui/core/layer_manager.h"
#include "ui/views/back_manager.h"
#include "ui/views/blocker.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {

Ref<Blocker> BlockLayerOf(const View& view) {
    const Ref<Blocker> blocker = Recycler::Get<Blocker>();
    blocker->Show(LayerManager::GetLayer(view.BaseType()));
    return blocker;
}

Routine Then(Routine first, Action second) {
    co_await first;
    second();
}

}  // namespace

void ModalSlot::Serve(ViewRegistry& views, ViewType type, std::optional<ViewType> previousType, SharedViewParam param,
                      Routine load, Action dropped) {
    _active = type;
    // Looks the view up again, since the load may have failed. In that case _active is cleared
    // first, so that dropped finds the slot free.
    const Action open = [=, this, &views] {
        if (const Ref<View> view = views.Find(type)) return Open(*view, views.Find(previousType), param);
        _active.reset();
        dropped();
    };
    if (views.Find(type)) return open();
    BackManager::Instance()->StartRoutine(Then(std::move(load), open));
}

void ModalSlot::Open(View& view, Ref<View> previousView, SharedViewParam param) {
    _opened = &view;
    view.State = ViewState::Opening;
    const Ref<Blocker> blocker = BlockLayerOf(view);
    CameraManager::AddCameraRequest(view);
    view.GetObject().SetActive(true);
    view.OpenAnimationCompleted.Subscribe([&view, blocker] {
        view.State = ViewState::Opened;
        blocker->Hide();
    });
    view.StartOpenAnimation(previousView, std::move(param));
}

void ModalSlot::Close(Ref<View> nextView, Action complete) {
    View& view = *_opened;
    const Ref<Blocker> blocker = BlockLayerOf(view);
    view.State = ViewState::Closing;
    view.CloseAnimationComplete.Subscribe([this, &view, blocker, complete = std::move(complete)] {
        blocker->Hide();
        CameraManager::RemoveCameraRequest(view);
        view.GetObject().SetActive(false);
        view.State = ViewState::Closed;
        // The slot is emptied before complete runs, so that complete can serve the next request.
        _opened = {};
        _active.reset();
        complete();
    });
    view.StartCloseAnimation(nextView);
}

void ModalSlot::Vacate(Action complete, Action retry) {
    if (!_opened) {
        complete();
    } else if (IsIn(ViewState::Opened)) {
        Close({}, std::move(complete));
    } else if (IsIn(ViewState::Opening)) {
        _opened->OpenAnimationCompleted.Subscribe(std::move(retry));
    } else {
        // A close is already running, so this only waits for its end; calling Close again would
        // take a second blocker.
        _opened->CloseAnimationComplete.Subscribe(std::move(complete));
    }
}

}  // namespace Quorvane::UI
