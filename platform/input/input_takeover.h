#pragma once

#include "platform/core/maths.h"
#include "platform/core/object.h"
#include "platform/input/key.h"

namespace Platform {

/// Something in front of the whole game. While it exists it gets all input, and to the game everything is let go.
class InputTakeover : public Object {
public:
    InputTakeover();

    /// Of the mouse or of any finger, in screen pixels from the bottom left.
    virtual void OnPointerDown(const Vector2& position) = 0;
    virtual void OnPointerUp(const Vector2& position) = 0;

    virtual void OnKeyDown(Key key) = 0;
};

}  // namespace Platform
