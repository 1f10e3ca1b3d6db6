#pragma once

#include "platform/scene/component.h"

namespace Quorvane::UI {

/// Flags. `None` is set in every sample, so no sample is zero.
enum class TouchState { None = 1, Down = 2, Up = 4, Pressed = 8 };

constexpr TouchState operator|(TouchState a, TouchState b) {
    return static_cast<TouchState>(static_cast<int>(a) | static_cast<int>(b));
}

/// The state of the one pointer that the UI follows.
struct InputPoint {
    int FingerId = 0;
    Platform::Vector2 Position;       // screen pixels
    Platform::Vector3 WorldPosition;  // of the last hit test; zero when nothing was hit
    UI::TouchState TouchState = TouchState::None;
    int Frame = 0;  // counts the sampling steps

    bool HasPointState(UI::TouchState state) const { return (TouchState | state) == TouchState; }
};

/// A component that takes part in gestures, through the capabilities below.
class IControl {
public:
    virtual ~IControl() = default;
};

class IClickable : public virtual IControl {
public:
    virtual void OnClick() = 0;
};

/// Down while the pointer is on the control: sliding off is an up, and sliding back another down.
class IPressable : public virtual IControl {
public:
    virtual void OnDown(const InputPoint& point) = 0;
    virtual void OnUp(const InputPoint& point) = 0;
};

/// Follows the pointer from the press to the release, wherever it goes.
class IHoldable : public virtual IControl {
public:
    virtual void OnDown(const InputPoint& point) = 0;
    virtual void OnHold(const InputPoint& point) = 0;
    virtual void OnRelease(const InputPoint& point) = 0;
};

/// For the mouse only. Positions are in world space.
class IHoverable : public virtual IControl {
public:
    virtual void OnHoverEnter(const Platform::Vector2& position) = 0;
    virtual void OnHoverOver(const Platform::Vector2& position) = 0;
    virtual void OnHoverExit() = 0;
};

class ICancelable : public virtual IControl {
public:
    virtual void OnCancel() = 0;
};

class IScrollable : public virtual IControl {
public:
    virtual void OnScroll(const Platform::Vector2& delta) = 0;
};

class IContextClickable : public virtual IControl {
public:
    virtual void OnContextClick() = 0;
};

/// Also receives the gestures that begin on controls below it in the hierarchy.
class IChildControlDetectable : public virtual IControl {};

/// Ends the search for such ancestors.
class IParentControlDetectionBlocker : public virtual IControl {};

/// Lets the hit test go on behind the control's collider.
class IThrough {
public:
    virtual ~IThrough() = default;
};

/// A control as the component that it is.
namespace ControlExtensions {

inline Platform::Component& GetComponent(IControl& control) { return dynamic_cast<Platform::Component&>(control); }

template <class T>
Platform::Ref<T> GetComponent(IControl& control) {
    return GetComponent(control).GetComponent<T>();
}

inline bool IsEnabled(IControl& control) { return GetComponent(control).IsEnabled(); }
inline Platform::Transform& GetTransform(IControl& control) { return GetComponent(control).GetTransform(); }
inline Platform::SceneObject& GetSceneObject(IControl& control) { return GetComponent(control).GetObject(); }
inline Platform::Vector3 GetPosition(IControl& control) { return GetTransform(control).Position(); }

}  // namespace ControlExtensions
}  // namespace Quorvane::UI
