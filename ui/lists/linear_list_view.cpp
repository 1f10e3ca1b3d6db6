#include "ui/lists/linear_list_view.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {
constexpr float OverscrollGrip = 0.5f;  // how much of a drag moves the content past an end
}

void VerticalListView::Describe(Fields<VerticalListView>& fields) {
    fields.Inherit<ListView>();
    fields.Optional("_topIndent", &VerticalListView::_startIndent);
    fields.Optional("_bottomIndent", &VerticalListView::_endIndent);
}

void HorizontalListView::Describe(Fields<HorizontalListView>& fields) {
    fields.Inherit<ListView>();
    fields.Optional("_leftIndent", &HorizontalListView::_startIndent);
    fields.Optional("_rightIndent", &HorizontalListView::_endIndent);
}

Vector3 LinearListView::ToVector(float distance) const {
    Vector3 vector;
    vector[_axis] = _sign * distance;
    return vector;
}

float LinearListView::SlotOf(const ListElement& element) const {
    return FloatingElement == &element ? -Along(FloatingElementPositionOffset) : Along(element.LocalPosition());
}

float LinearListView::ContentStart() const {
    return Count() > 0 ? SlotOf(*Items[0]) - LengthOf(*Items[0]) / 2.0f : 0.0f;
}

float LinearListView::ContentEnd() const {
    return Count() > 0 ? SlotOf(*LastElement()) + LengthOf(*LastElement()) / 2.0f : 0.0f;
}

Vector3 LinearListView::ContainerAt(float scroll) const {
    Vector3 position = Container->LocalPosition();
    position[_axis] = _sign * scroll;
    return position;
}

float LinearListView::ContainerNormalizedPosition() const {
    return InverseLerp(ScrollAtStart(), ScrollAtEnd(), Scroll());
}

void LinearListView::MoveContainerTo(float normalizedPosition) {
    Container->SetLocalPosition(ContainerAt(Lerp(ScrollAtStart(), ScrollAtEnd(), normalizedPosition)));
}

Vector3 LinearListView::DeltaTouchPositionHandle(const Vector3& delta) const {
    return ToVector(Along(delta) * (LimitReached() ? OverscrollGrip : 1.0f)) + Axis::Forward * delta.z;
}

Vector3 LinearListView::PositionHandle(const Vector3& position) const {
    Vector3 held = position;
    held[_axis] = std::clamp(position[_axis], ContainerMinPosition(), ContainerMaxPosition());
    return held;
}

void LinearListView::Add(Ref<ListElement> element) {
    if (!element) return;
    Adopt(*element);
    const float length = LengthOf(*element);
    float start = AreaStart();
    if (Count() > 1 && LastElement() == FloatingElement) {
        start = EndOf(*Items[Count() - 2]) + length + 2.0f * Space;  // leaves the floating element's slot free
    } else if (Count() > 0) {
        start = EndOf(*LastElement()) + Space;
    }
    element->SetLocalPosition(ToVector(start + length / 2.0f));
    Items.Add(element);
    NoteDepth(*element);
}

void LinearListView::Insert(int index, Ref<ListElement> element) {
    if (index < 0 || index > Count()) {
        Recycler::Release(element);
        throw std::out_of_range("index");
    }
    if (!element) return;
    Adopt(*element);
    const float length = LengthOf(*element);
    const float start = index == 0 ? AreaStart() : EndOf(*Items[index - 1]) + Space;
    element->SetLocalPosition(ToVector(start + length / 2.0f));
    Shift(index, length + Space);
    Items.Insert(index, element);
    NoteDepth(*element);
}

void LinearListView::Remove(int index) {
    if (index < 0 || index >= Count()) return;
    const Ref<ListElement> element = Items[index];
    // The gap closes first, so that whoever hears of the change measures the list as it now is.
    Shift(index + 1, -(LengthOf(*element) + Space));
    if (element == FloatingElement) FloatingElement = {};
    Recycler::Release(element);
    Items.RemoveAt(index);
}

void LinearListView::Adopt(ListElement& element) {
    element.GetTransform().SetParent(Container, Keep::LocalPlacement);
    element.SetRotation({});
    element.ListView = this;
}

void LinearListView::NoteDepth(const ListElement& element) {
    MinZ = std::min(MinZ, element.RecalculateBounds().Min().z - Container->Position().z);
}

void LinearListView::Shift(int firstIndex, float distance) {
    for (int index = firstIndex; index < Count(); ++index) {
        Items[index]->SetLocalPosition(Items[index]->LocalPosition() + ToVector(distance));
        if (Items[index] == FloatingElement) FloatingElementPositionOffset -= ToVector(distance);
    }
}

void LinearListView::Show(int index, AnchorPosition anchorPosition) {
    if (index < 0 || index >= Count()) return;
    const ListElement& element = *Items[index];
    const auto place = [&, half = LengthOf(element) / 2.0f] {
        switch (anchorPosition) {
            case AnchorPosition::StartListArea: return AreaStart() + half;
            case AnchorPosition::Center: return (AreaStart() + AreaEnd()) / 2.0f;
            case AnchorPosition::EndListArea: return AreaEnd() - half;
        }
        throw std::out_of_range("anchorPosition");
    };
    Container->SetLocalPosition(PositionHandle(ContainerAt(place() - SlotOf(element))));
    DeltaTouchPosition = {};
}

void LinearListView::UpdateFloatingElementPosition() {
    if (!FloatingElement) return;
    Vector3 position = Container->Position() - FloatingElementPositionOffset;
    const float centre = Along(Bounds().center);
    const float half = LengthOf(*FloatingElement) / 2.0f;
    const float held = std::max(std::min(Along(position), centre + AreaEnd() - half), centre + AreaStart() + half);
    position[_axis] = _sign * held;
    position.z += FloatingElementOffsetByZ();
    FloatingElement->SetPosition(position);
}

}  // namespace Quorvane::UI
