/*
 * Keeps a scroll bar and its parent's list view in step. OnUpdate brings the list's scrolling to
 * the bar, and ValueOnChange moves both handle and list; with an adaptive handle, item changes
 * also resize it and hide the bar when everything fits.
 */
#include "ui/widgets/scroll_bar.h"

#include "platform/physics/collider_2d.h"

using namespace Platform;

namespace Quorvane::UI {

Vector2 ScrollBar::Size() const { return BoxCollider()->Size(); }

void ScrollBar::OnWake() {
    _listView = Parent()->GetObject().GetComponent<ListView>();
    if (_listView) {
        _listView->Items.Changed.Subscribe(this, &ScrollBar::OnListChanged);
        OnListChanged();
    }
    BaseSlider::OnWake();
}

void ScrollBar::OnListChanged() {
    if (!Handle || !Handle->AdaptiveSize) return;
    const float length = Size()[AxisIndex()];
    const float content = _listView->ContentLength();
    const bool overflows = content > length;
    GetObject().SetActive(overflows);
    // The handle takes the visible share of the bar: length 4 and content 16 give 4 * 4 / 16 = 1,
    // a quarter.
    Handle->UpdateSize(overflows ? length * length / content : length, Type);
    // The new handle size changes ActiveSize, so the same value now belongs at another place.
    PlaceHandle(Value());
}

void ScrollBar::OnUpdate() {
    if (!_listView || Approximately(_listView->ContainerNormalizedPosition(), _oldNormalisedPosition)) return;
    _oldNormalisedPosition = _listView->ContainerNormalizedPosition();
    SetValue(_oldNormalisedPosition);
}

float ScrollBar::ValueOnChange(float value) {
    value = Clamp01(value);
    if (Handle) {
        PlaceHandle(value);
        if (_listView) _listView->SetContainerNormalizedPosition(value);
    }
    return value;
}

}  // namespace Quorvane::UI
