#pragma once

#include <span>

#include "platform/core/event.h"
#include "platform/core/global.h"
#include "platform/core/maths.h"
#include "platform/input/key.h"

namespace Platform {

class Registry;

/// A button in one frame. It never goes both down and up in the same frame.
struct ButtonState {
    bool wentDown = false;
    bool isHeld = false;  // also in the frame in which it went down
    bool wentUp = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

/// The devices as they stand in this frame. Positions are screen pixels from the bottom left.
namespace Input {

inline constexpr int MaxFingers = 10;

/// Raised in each frame once the devices are read, before the input actions. What an on-screen control sends from
/// here reaches the actions in the same frame.
inline Global<Event<>> BeforeUpdate;

/// True unless the last pointer used was a finger.
bool IsMousePresent();
Vector2 MousePosition();

/// The left button.
ButtonState MouseButton();

/// The wheel's turn in this frame, in notches.
Vector2 MouseScroll();

/// Oldest first. A finger is listed for the last time in the frame in which it ends.
std::span<const Touch> Touches();

/// `Key::Escape` is also a phone's back key. While a `TextKeyboard` is open, no key goes down.
ButtonState KeyState(Key key);

}  // namespace Input

void RegisterInput(Registry& registry);

}  // namespace Platform
