#pragma once

#include <string>

#include "platform/input/control_path.h"
#include "platform/input/input.h"

/// The devices' side of input: how the window, the driver and tests report what the player does.
/// Reports are queued and take effect in order from the next frame on. A press and its release never share a frame.
/// Positions are screen pixels from the bottom left.
namespace Platform::Devices {

/// Finger ids run from 0 to 9; others are ignored, as is a move or a lift of a finger that is not down.
void TouchDown(int fingerId, const Vector2& position);
void TouchMove(int fingerId, const Vector2& position);
void TouchUp(int fingerId, const Vector2& position);

void MouseMove(const Vector2& position);
void MouseDown();
void MouseUp();
void MouseScroll(const Vector2& notches);

/// A repeated `KeyDown` of a held key means something only to the text keyboard.
void KeyDown(Key key);
void KeyUp(Key key);

/// UTF-8 for the open text keyboard: more text at the end, or another text altogether.
void TypeText(std::string text);
void ReplaceText(std::string text);

/// A control of a real gamepad. A button's value is in x.
void PadChanged(ControlPath control, const Vector2& value);

/// Cancels every touch and lets go of every key and button, as when the window loses the focus.
void ReleaseAll();

/// Whether some report has yet to take effect.
bool HasPendingReports();

}  // namespace Platform::Devices
