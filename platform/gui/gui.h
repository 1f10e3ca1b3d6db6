#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/core/geometry.h"
#include "platform/core/global.h"
#include "platform/sprites/anchor.h"

/// Overlays that are described anew in each frame and drawn over every camera.
/// Coordinates are screen pixels from the top left, with y down; inside an area, from the area's top left.
namespace Platform::Gui {

/// Raised once a frame, whether or not the frame is drawn. The functions below are for its listeners; what a later
/// listener draws covers what an earlier one drew.
inline Global<Event<>> Pass;

/// Raised after `Pass`, for what must cover everything else.
inline Global<Event<>> TopmostPass;

/// What the pointer did in this frame.
struct PointerEvent {
    enum class Type { None, MouseDown, MouseUp, MouseDrag };

    Type type = Type::None;
    int button = 0;
    Vector2 position;
    Vector2 delta;        // of a drag
    float scroll = 0.0f;  // notches of the wheel, away from the user

    bool IsMouse() const { return type != Type::None; }
};

const PointerEvent& CurrentEvent();

/// For the input system, in each frame before the pass.
void SetCurrentEvent(const PointerEvent& event);

struct TextStyle {
    int fontSize = 24;  // pixels
    Color color;
    Anchor alignment = Anchor::UpperLeft;
    bool wrap = false;
};

/// A filled rectangle; a corner radius of half its size makes a disc.
void Box(const Rect& rect, const Color& color, float cornerRadius = 0.0f);

/// The same, shaded from one colour at the top to another at the bottom.
void GradientBox(const Rect& rect, const Color& top, const Color& bottom, float cornerRadius = 0.0f);

/// UTF-8, aligned in the rectangle but not cut off by it.
void Label(const Rect& rect, std::string_view text, const TextStyle& style);

/// A dark box that cuts off what is drawn in it, and stacks text areas from its top.
void BeginArea(const Rect& rect);
void EndArea();

/// Inside an area: shifts its contents by `position`, and returns that position after the wheel and dragging.
Vector2 BeginScrollView(const Vector2& position);
void EndScrollView();

/// Inside an area: wrapped text on a plate as wide as the area, below the one before.
void TextArea(std::string_view text, const TextStyle& style);

}  // namespace Platform::Gui
