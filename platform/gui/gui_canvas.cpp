/*
 * Records the boxes and texts of a GUI pass and later turns them into triangles. A pass empties
 * the record and raises the events, whose listeners add shapes; painting reads the record without
 * changing it, so it can be repeated. Shapes are painted in the order they were added, which is
 * why later ones cover earlier ones. Measuring and painting text share one line buffer, and each
 * call to break lines overwrites it.
 */
#include "platform/gui/gui_canvas.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/unicode.h"
#include "platform/engine/screen.h"

namespace Platform::Gui {

namespace {

constexpr std::string_view FontPath = "Fonts/Gui";
constexpr int CornerSegments = 10;

Global<Canvas> canvas;

// Clipping is done by moving points onto the edge of the clip rectangle; a shape wholly outside
// collapses to no area.
Vector2 Inside(const Rect& clip, const Vector2& point) { return glm::min(glm::max(point, clip.Min()), clip.Max()); }

}  // namespace

Canvas& Canvas::Current() { return *canvas; }

void Canvas::RunPass() {
    _shapes.clear();
    _characters.clear();
    for (Global<Event<>>* pass : {&Pass, &TopmostPass}) {
        Log::Guarded([&] { (*pass)->Raise(); });
        EndArea();  // in case a listener left one open
    }
}

void Canvas::AddBox(const Rect& rect, const Rect& clip, const Color& top, const Color& bottom, float cornerRadius) {
    if (rect.width > 0.0f && rect.height > 0.0f) _shapes.push_back({rect, clip, top, bottom, cornerRadius});
}

void Canvas::AddText(const Rect& rect, const Rect& clip, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // The text is stored as an offset and a length, because a view into the string would dangle
    // once later text makes it reallocate.
    _shapes.push_back(
        {.rect = rect, .clip = clip, .textStart = _characters.size(), .textLength = text.size(), .style = style});
    _characters += text;
}

Font* Canvas::GetFont() {
    // A null result is kept as well, so the optional tells "not asked for yet" from "no font".
    if (!_font) _font = Resources::Load<Font>(FontPath);
    return _font->get();
}

std::string_view Canvas::TextOf(const Shape& shape) const {
    return std::string_view(_characters).substr(shape.textStart, shape.textLength);
}

float Canvas::LineHeight(const TextStyle& style) {
    const Font* font = GetFont();
    // Metrics are scaled from the font's nominal size: a line height of 60 at size 48 becomes 30
    // at size 24. Rounding keeps baselines a whole number of pixels apart.
    return font ? std::round(static_cast<float>(style.fontSize) * font->LineHeight() / font->NominalSize()) : 0.0f;
}

float Canvas::TextHeight(std::string_view text, const TextStyle& style, float width) {
    BreakLines(text, style, width);
    return static_cast<float>(_lines.size()) * LineHeight(style);
}

// The lines are views into `text`, so they are valid only as long as it is. An empty text or a
// missing font gives no lines, and a newline at the very end adds no empty line after it.
void Canvas::BreakLines(std::string_view text, const TextStyle& style, float width) {
    _lines.clear();
    Font* font = GetFont();
    while (font && !text.empty()) {
        Line line{{}, 0.0f};
        std::optional<Line> upToLastSpace;
        std::string_view rest = text;
        while (!rest.empty()) {
            const char32_t character = Unicode::TakeCodePoint(rest);
            if (character == U'\n') break;
            // Taken before the space is added, so a line broken here ends without it.
            if (character == U' ') upToLastSpace = line;

            font->RequestCharacter(character, style.fontSize, FontStyle::Normal);
            const Glyph* glyph = font->FindGlyph(character, style.fontSize, FontStyle::Normal);
            const float advance = glyph ? static_cast<float>(glyph->advance) : 0.0f;
            // The first character of a line is accepted however wide it is; otherwise a narrow
            // width would yield empty lines without end.
            if (style.wrap && line.width + advance > width && !line.text.empty()) {
                line = upToLastSpace.value_or(line);
                // Goes back to just after the last space, or splits the word when the line has
                // none. With glyphs 10 wide and a width of 45, "ab cd" overflows at "d", so the
                // line becomes "ab" and the rest "cd".
                rest = text.substr(line.text.size() + (upToLastSpace ? 1 : 0));
                break;
            }
            // `rest` is already past the character, so the difference in size counts its bytes,
            // however many UTF-8 needs.
            line = {text.substr(0, text.size() - rest.size()), line.width + advance};
        }
        _lines.push_back(line);
        text = rest;
    }
}

void Canvas::Paint(DrawList& list) {
    // Passing the height as the bottom and 0 as the top makes y run downwards. The list is reset
    // before the early return, so a pass without shapes leaves no old items in it.
    list.Reset({glm::orthoLH_NO(0.0f, Screen::Size().x, Screen::Size().y, 0.0f, -1.0f, 1.0f)});
    if (_shapes.empty() || !Material::Unlit() || !Material::Unlit()->GetShader().program) return;

    // A new glyph can move all the others in the atlas, so every one is asked for before any is painted.
    for (const Shape& shape : _shapes) {
        if (shape.textLength > 0) BreakLines(TextOf(shape), shape.style, shape.rect.width);
    }
    for (const Shape& shape : _shapes) {
        list.BeginItem(*Material::Unlit(), _noOverrides);
        shape.textLength > 0 ? PaintText(shape, list) : PaintBox(shape, list);
        list.EndItem();
    }
}

void Canvas::PaintBox(const Shape& box, DrawList& list) {
    const Rect& rect = box.rect;
    const auto vertex = [&](const Vector2& point, float coverage) {
        const Vector2 clipped = Inside(box.clip, point);
        // The shade is taken at the clipped point, so a box cut off halfway ends in the middle
        // colour instead of squeezing the whole gradient into what remains.
        const Color color = Lerp(box.top, box.bottom, InverseLerp(rect.y, rect.Max().y, clipped.y));
        return Vertex{WithZ(clipped, 0.0f), Color32::From(color.WithAlpha(color.a * coverage))};
    };
    // Limited to half the shorter side: a box of 40 by 20 with a radius of 15 gets 10, which makes
    // its ends half circles.
    const float radius = std::min({box.cornerRadius, rect.width * 0.5f, rect.height * 0.5f});
    if (radius < 1.0f) {
        list.AddQuad(vertex(rect.Min(), 1.0f), vertex({rect.Max().x, rect.y}, 1.0f), vertex(rect.Max(), 1.0f),
                     vertex({rect.x, rect.Max().y}, 1.0f));
        return;
    }

    // A fan, with a rim one pixel wide that fades out and so smooths the curves.
    constexpr int PointsPerCorner = CornerSegments + 1;
    // Walks round the box through 11 points per corner, starting at the lower right, since y
    // points down. Index 16 is point 5 of corner 1, at 135 degrees. Index 44 wraps to corner 0, so
    // the last segment closes the outline.
    const auto outline = [&](int index, float outwards) {
        const int corner = index / PointsPerCorner % 4;
        const float angle = (corner + static_cast<float>(index % PointsPerCorner) / CornerSegments) * Pi / 2.0f;
        const Vector2 side(corner == 0 || corner == 3 ? 1.0f : -1.0f, corner < 2 ? 1.0f : -1.0f);
        return rect.Center() + side * (rect.Size() * 0.5f - radius) +
               Vector2(std::cos(angle), std::sin(angle)) * (radius + outwards);
    };
    const Vertex centre = vertex(rect.Center(), 1.0f);
    for (int index = 0; index < 4 * PointsPerCorner; ++index) {
        // The rim straddles the true edge: full coverage half a pixel inside, none half a pixel
        // outside.
        const Vertex inner = vertex(outline(index, -0.5f), 1.0f);
        const Vertex nextInner = vertex(outline(index + 1, -0.5f), 1.0f);
        list.AddTriangle(centre, inner, nextInner);
        list.AddQuad(inner, vertex(outline(index, 0.5f), 0.0f), vertex(outline(index + 1, 0.5f), 0.0f), nextInner);
    }
}

void Canvas::PaintText(const Shape& text, DrawList& list) {
    const Font* font = GetFont();
    if (!font) return;
    const TextStyle& style = text.style;
    const Color32 color = Color32::From(style.color);
    const Vector2 pivot = PivotOf(style.alignment);
    // This also fills `_lines` for the loop below, so no other text may be measured in between.
    const float height = TextHeight(TextOf(text), style, text.rect.width);
    const float ascent = static_cast<float>(style.fontSize) * font->Ascent() / font->NominalSize();
    // A pivot of 1 puts the text at the top and 0 at the bottom. Text 40 high in a rectangle of
    // 100 starts 30 down at a pivot of 0.5. The ascent then leads from the top of the first line
    // to its baseline.
    float baseline = std::round(text.rect.y + (text.rect.height - height) * (1.0f - pivot.y) + ascent);

    list.SetTexture(font->Atlas().get());
    // A copy, because taking code points shortens the view.
    for (Line line : _lines) {
        Vector2 pen(std::round(text.rect.x + (text.rect.width - line.width) * pivot.x), baseline);
        while (!line.text.empty()) {
            const Glyph* glyph = font->FindGlyph(Unicode::TakeCodePoint(line.text), style.fontSize, FontStyle::Normal);
            if (!glyph) continue;
            // Glyph bounds are measured upwards from the baseline, so their signs are flipped for
            // a screen where y points down.
            const Vector2 min = pen + Vector2(glyph->minX, -glyph->maxY);
            const Vector2 max = pen + Vector2(glyph->maxX, -glyph->minY);
            const auto corner = [&](float x, float y) {
                const Vector2 point = Inside(text.clip, {x, y});
                return Vertex{WithZ(point, 0.0f), color,
                              glm::mix(glyph->uvTopLeft, glyph->uvBottomRight, (point - min) / (max - min))};
            };
            // A glyph without width, such as a space usually is, adds no quad but still moves the
            // pen.
            if (glyph->glyphWidth > 0) {
                list.AddQuad(corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y), corner(min.x, max.y));
            }
            pen.x += static_cast<float>(glyph->advance);
        }
        baseline += LineHeight(style);
    }
}

}  // namespace Platform::Gui
