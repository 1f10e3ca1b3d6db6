#pragma once

#include <string>
#include <vector>

#include "platform/fonts/font.h"
#include "platform/gui/gui.h"
#include "platform/render/draw_list.h"

namespace Platform::Gui {

/// What the last GUI pass described, kept so that it can be painted when a frame or a screenshot is drawn.
/// Rectangles are in screen pixels from the top left.
class Canvas {
public:
    static Canvas& Current();

    /// Forgets the last pass, and raises the events for a new one.
    void RunPass();

    void AddBox(const Rect& rect, const Rect& clip, const Color& top, const Color& bottom, float cornerRadius);
    void AddText(const Rect& rect, const Rect& clip, std::string_view text, const TextStyle& style);

    float TextHeight(std::string_view text, const TextStyle& style, float width);

    /// Replaces the contents of the list.
    void Paint(DrawList& list);

private:
    struct Shape {
        Rect rect;
        Rect clip;

        // A box ...
        Color top;
        Color bottom;
        float cornerRadius = 0.0f;

        // ... or a stretch of `_characters`.
        std::size_t textStart = 0;
        std::size_t textLength = 0;
        TextStyle style;
    };

    struct Line {
        std::string_view text;
        float width;
    };

    /// Null when the font cannot be loaded.
    Font* GetFont();

    std::string_view TextOf(const Shape& shape) const;
    float LineHeight(const TextStyle& style);

    /// Fills `_lines`, and puts every glyph into the atlas.
    void BreakLines(std::string_view text, const TextStyle& style, float width);

    static void PaintBox(const Shape& box, DrawList& list);
    void PaintText(const Shape& text, DrawList& list);

    std::vector<Shape> _shapes;
    std::string _characters;
    std::vector<Line> _lines;
    std::optional<Asset<Font>> _font;  // absent until it is first needed
    PropertyBlock _noOverrides;
};

}  // namespace Platform::Gui
