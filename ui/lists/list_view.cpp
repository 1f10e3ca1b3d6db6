#include "ui/lists/list_view.h"

#include "platform/physics/collider_2d.h"

using namespace Platform;

namespace Quorvane::UI {
namespace {
constexpr float PullBackRate = 10.0f;  // share of the way back, each second
constexpr float RestingSpeed = 0.1f;
}  // namespace

void ListView::Describe(Fields<ListView>& fields) {
    fields.Optional("Space", &ListView::Space);
    fields.Required("Container", &ListView::Container);
    fields.Optional("_velocityMax", &ListView::_velocityMax);
    fields.Optional("_timeLerp", &ListView::_timeLerp);
}

Bounds ListView::Bounds() const { return {BoxCollider()->GetBounds().center, WithZ(BoxCollider()->Size(), 0.0f)}; }

void ListView::AddFloating(Ref<ListElement> element) {
    Add(element);
    MakeFloating(element);
}

void ListView::InsertFloating(int index, Ref<ListElement> element) {
    Insert(index, element);
    if (!FloatingElement) MakeFloating(element);
}

void ListView::MakeFloating(Ref<ListElement> element) {
    if (!element) return;
    FloatingElement = element;
    FloatingElementPositionOffset = Container->Position() - element->Position();
}

void ListView::Clear() {
    for (const Ref<ListElement>& element : Items) Recycler::Release(element);
    Items.Clear();
    FloatingElement = {};
    ResetContainer();
    DeltaTouchPosition = {};
}

void ListView::ResetContainer() {
    Container->SetLocalPosition({0.0f, 0.0f, Container->LocalPosition().z});
    Container->SetLocalScale(Vector3(1.0f));
}

void ListView::SetContainerNormalizedPosition(float value) {
    if (!Approximately(value, ContainerNormalizedPosition())) MoveContainerTo(value);
}

void ListView::StopScrolling() {
    IsPressed = false;
    DeltaTouchPosition = {};
    _velocity = 0.0f;
}

void ListView::SetVelocity(float velocity) {
    _velocity = std::abs(velocity) <= RestingSpeed ? 0.0f : std::clamp(velocity, -_velocityMax, _velocityMax);
}

void ListView::OnDown(const InputPoint& point) {
    IsPressed = true;
    DeltaTouchPosition = {};
    StartTouchPosition = EndTouchPosition = TouchPosition = ScreenToWorld(point.Position);
}

void ListView::OnHold(const InputPoint& point) { TouchPosition = ScreenToWorld(point.Position); }

void ListView::OnRelease(const InputPoint&) { IsPressed = false; }

void ListView::OnLateUpdate() {
    if (Count() == 0) return;
    const float frameTime = Time::Delta();
    Vector3 position = Container->LocalPosition();
    if (IsPressed) {
        DeltaTouchPosition = DeltaTouchPositionHandle(WithZ(EndTouchPosition - StartTouchPosition, 0.0f));
        StartTouchPosition = std::exchange(EndTouchPosition, TouchPosition);
        position += DeltaTouchPosition;
        SetVelocity(frameTime > 0.0f ? Length(DeltaTouchPosition) / frameTime : 0.0f);
    } else if (LimitReached()) {
        DeltaTouchPosition = {};
        position = Lerp(position, PositionHandle(position), frameTime * PullBackRate);
    } else {
        SetVelocity(Lerp(_velocity, 0.0f, frameTime * _timeLerp));
        position += _velocity * frameTime * Normalized(DeltaTouchPosition);
    }
    Container->SetLocalPosition(position);
    UpdateFloatingElementPosition();
}

}  // namespace Quorvane::UI
