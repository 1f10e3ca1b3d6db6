/*
 * Carries the shared steps of a view's life: making it from a template, setting up its controls,
 * and starting and completing its animations. A start calls the view's hook and then plays the
 * animation; a completion calls the hook and then raises a one-shot event, through which ModalSlot
 * finishes its transitions.
 */
#include "ui/views/view.h"

#include "ui/lists/recycler.h"
#include "ui/views/attribute_helper.h"
#include "ui/views/base_message_box.h"
#include "ui/views/base_page.h"
#include "ui/views/base_popup.h"

using namespace Platform;

namespace Quorvane::UI {

void View::Describe(Fields<View>& fields) { fields.Optional("ActiveBehaviour", &View::ActiveBehaviour); }

bool View::IsRegistered(ViewType type) { return std::ranges::find(*Registered, type) != Registered->end(); }

// typeid yields the most derived class at run time, while the kind comes from the layer's base
// class.
ViewType View::Type() const { return {typeid(*this), BaseType().GetKind()}; }

void View::OpenMenu(ViewType type) { BasePage::Open(type); }
void View::OpenWindow(ViewType type) { BasePopup::Open(type); }
void View::OpenPopup(ViewType type) { BaseMessageBox::Open(type); }

void View::StartOpenAnimation(Ref<View> previousView, SharedViewParam param) {
    OnOpenStart(param.Get());
    PlayAnimationOpen(previousView);
}

void View::StartCloseAnimation(Ref<View> nextView) {
    OnCloseStart();
    PlayAnimationClose(nextView);
}

// The events are emptied before they are raised, since a listener may start this view's next transition.

void View::CompleteAnimationOpen() {
    OnOpenComplete();
    // For a modal view State is still Opening while OnOpenComplete runs; ModalSlot's listener sets
    // Opened here.
    std::exchange(OpenAnimationCompleted, {}).Raise();
}

void View::CompleteAnimationClose() {
    OnCloseComplete();
    std::exchange(CloseAnimationComplete, {}).Raise();
}

void View::OnRegistered() {
    for (const Field& field : AttributeHelper::GetAllFields(*this)) {
        if (const auto control = AttributeHelper::GetValue<IControl>(field, *this))
            HandleCustomAttributes(*control, field);
    }
}

Routine View::LoadObject(std::string objectPath, std::function<void(SceneObject&)> complete) {
    co_await NextFrame();
    const Ref<SceneObject> instance = Instantiate(Resources::Find<Template>(objectPath));
    if (!instance) {
        Log::Error("[View] Can't instantiate view, path: {}", objectPath);
        co_return;
    }
    Transform& transform = instance->GetTransform();
    // Only x and y are parked; z stays as the template has it.
    transform.SetPosition(WithZ(ParkingPosition, transform.Position().z));
    // Runs before the wait below, so ViewRegistry already holds the instance when its own routine
    // resumes.
    if (complete) complete(*instance);
    co_await EndOfFrame();
}

}  // namespace Quorvane::UI
