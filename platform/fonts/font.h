#pragma once

#include <memory>

#include "platform/core/event.h"
#include "platform/core/global.h"
#include "platform/render/texture.h"

namespace Platform {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

/// One character as a font drew it. Metrics are pixels from the pen, with y up.
struct Glyph {
    char32_t character = 0;
    int size = 0;  // 0 for an empty record
    FontStyle style = FontStyle::Normal;

    /// The rectangle to draw, which has a thin clear margin around the ink.
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    int glyphWidth = 0;  // of the ink

    Vector2 uvTopLeft;
    Vector2 uvTopRight;
    Vector2 uvBottomRight;
    Vector2 uvBottomLeft;
};

/// A typeface that draws the characters asked of it into its atlas. Its JSON lists, for the normal and the bold
/// style, the font files in which a character is looked for; italics are slanted from those.
class Font {
public:
    static constexpr int MaxSize = 500;

    /// Some font's glyphs have moved or are gone: whoever shows any must ask for them again.
    /// Raised from inside `RequestCharacter`.
    static inline Global<Event<const Font&>> AtlasRebuilt;

    static Asset<Font> Load(std::string_view path);

    struct Settings;
    explicit Font(const Settings& settings);
    ~Font();

    /// A font that is not dynamic draws only at its nominal size and in the normal style, whatever is asked.
    bool IsDynamic() const { return _dynamic; }
    int NominalSize() const { return _size; }
    int LineHeight() const { return _lineHeight; }
    int Ascent() const { return _ascent; }

    /// Stays the same object when it grows.
    const Asset<Texture>& Atlas() const;

    /// Puts the character into the atlas, if the font has it and the size is from 1 to `MaxSize`.
    void RequestCharacter(char32_t character, int size, FontStyle style);

    /// Null unless the character is in the atlas. Valid until the next request.
    const Glyph* FindGlyph(char32_t character, int size, FontStyle style) const;

private:
    struct Typesetter;

    bool _dynamic;
    int _size;
    int _lineHeight;
    int _ascent;
    std::unique_ptr<Typesetter> _typesetter;
};

}  // namespace Platform
