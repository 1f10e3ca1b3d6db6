/*
 * Turns immediate drawing calls into shapes on the current canvas. One shared layout holds the
 * open area, its scroll offset and the height stacked so far, and each call uses it to find its
 * screen position and clip. An area has to be begun before its scroll view, and the scroll view
 * before the text areas that it is to shift.
 */
#include "platform/gui/gui.h"

#include "platform/engine/screen.h"
#include "platform/gui/gui_canvas.h"

namespace Platform::Gui {

namespace {

constexpr Color AreaColor{0.03f, 0.04f, 0.08f, 0.72f};
constexpr Color PlateColor{1.0f, 1.0f, 1.0f, 0.1f};
constexpr float CornerRadius = 6.0f;
constexpr float Padding = 6.0f;
constexpr float PixelsPerNotch = 60.0f;

/// The area that is open, if any.
struct Layout {
    std::optional<Rect> area;
    Vector2 scroll;
    float stackedHeight = 0.0f;
    // The contents are not yet known when a scroll view begins, so its limit comes from the height
    // measured at the last end.
    float lastScrolledHeight = 0.0f;  // of the scroll view's contents in the last pass

    Rect ToScreen(const Rect& rect) const {
        const Vector2 origin = area ? area->Min() - scroll : Vector2();
        return {rect.x + origin.x, rect.y + origin.y, rect.width, rect.height};
    }

    Rect Clip() const { return area.value_or(Rect{0.0f, 0.0f, Screen::Size().x, Screen::Size().y}); }
};

Global<Layout> layout;
Global<PointerEvent> currentEvent;

}  // namespace

const PointerEvent& CurrentEvent() { return *currentEvent; }
void SetCurrentEvent(const PointerEvent& event) { *currentEvent = event; }

void Box(const Rect& rect, const Color& color, float cornerRadius) { GradientBox(rect, color, color, cornerRadius); }

void GradientBox(const Rect& rect, const Color& top, const Color& bottom, float cornerRadius) {
    Canvas::Current().AddBox(layout->ToScreen(rect), layout->Clip(), top, bottom, cornerRadius);
}

void Label(const Rect& rect, std::string_view text, const TextStyle& style) {
    Canvas::Current().AddText(layout->ToScreen(rect), layout->Clip(), text, style);
}

void BeginArea(const Rect& rect) {
    // Without this, the new area's box would be shifted and clipped by an area still open, though
    // its rectangle is in screen pixels.
    EndArea();
    Box(rect, AreaColor, CornerRadius);
    layout->area = rect;
    layout->stackedHeight = Padding;
}

void EndArea() {
    layout->area.reset();
    layout->scroll = {};
}

Vector2 BeginScrollView(const Vector2& position) {
    const Rect view = layout->Clip();
    const PointerEvent& event = CurrentEvent();
    float scroll = position.y;
    if (view.Contains(event.position)) {
        scroll -= event.scroll * PixelsPerNotch;
        if (event.type == PointerEvent::Type::MouseDrag) scroll -= event.delta.y;
    }
    // Contents 500 high in a view of 300 scroll from 0 to 200; contents that fit stay at 0.
    layout->scroll = {0.0f, std::clamp(scroll, 0.0f, std::max(0.0f, layout->lastScrolledHeight - view.height))};
    return layout->scroll;
}

void EndScrollView() {
    layout->lastScrolledHeight = layout->stackedHeight;
    layout->scroll = {};
}

void TextArea(std::string_view text, const TextStyle& style) {
    TextStyle wrapped = style;
    wrapped.wrap = true;
    const Rect view = layout->Clip();
    // Padding is taken twice on each side, once around the plate and once inside it: an area 400
    // wide has a plate of 388 and text of 376.
    const float textWidth = view.width - 4.0f * Padding;
    const float textHeight = Canvas::Current().TextHeight(text, wrapped, textWidth);
    const Rect plate{Padding, layout->stackedHeight, view.width - 2.0f * Padding, textHeight + 2.0f * Padding};
    // Counted before the visibility test, so that plates out of view still take up their place and
    // add to the scroll height.
    layout->stackedHeight += plate.height + Padding;

    const Rect onScreen = layout->ToScreen(plate);
    if (onScreen.Max().y < view.y || onScreen.y > view.Max().y) return;
    Box(plate, PlateColor, CornerRadius);
    Label({plate.x + Padding, plate.y + Padding, textWidth, textHeight}, text, wrapped);
}

}  // namespace Platform::Gui
