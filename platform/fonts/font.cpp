/*
 * Renders characters with FreeType on request and keeps them in a texture atlas, with a record of
 * metrics and texture coordinates for each. RequestCharacter draws and stores a glyph; FindGlyph
 * only looks one up. When room runs out the atlas grows, and once it cannot, it is emptied. Both
 * invalidate coordinates that callers hold, so RequestCharacter raises AtlasRebuilt after storing
 * the new glyph, and listeners request theirs again from inside that event.
 */
#include "platform/fonts/font.h"

#include <algorithm>
#include <unordered_map>

#include "platform/fonts/font_face_private.h"
#include "platform/fonts/glyph_atlas.h"

namespace Platform {

namespace {

constexpr int Margin = 2;  // clear pixels around the ink, into which a shrunken glyph's edge can fade
constexpr FT_Fixed FixedOne = 0x10000;
// A shear in 16.16 fixed point: ink 10 pixels above the baseline moves 2.1 pixels to the right.
constexpr FT_Fixed ItalicSlant = FixedOne * 21 / 100;

bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }

std::uint64_t KeyOf(char32_t character, int size, FontStyle style) {
    // The character fills the upper 32 bits, the size starts at bit 8 and the style takes the low
    // byte. 'A' at size 16 in bold gives 0x4100001001. Sizes up to MaxSize stay clear of the
    // character's bits.
    return std::uint64_t{character} << 32 | static_cast<std::uint64_t>(size) << 8 | static_cast<std::uint8_t>(style);
}

bool IsValidSize(int size) { return size > 0 && size <= Font::MaxSize; }

}  // namespace

struct Font::Settings {
    static void Describe(Fields<Settings>& fields) {
        fields.Optional("dynamic", &Settings::dynamic);
        fields.Required("size", &Settings::size);
        fields.Required("lineHeight", &Settings::lineHeight);
        fields.Required("ascent", &Settings::ascent);
        fields.Required("normal", &Settings::normal);
        fields.Optional("bold", &Settings::bold);
    }

    bool dynamic = true;
    int size = 0;
    int lineHeight = 0;
    int ascent = 0;
    std::vector<std::string> normal;
    std::vector<std::string> bold;
};

struct Font::Typesetter {
    /// The glyph, drawn by the first face that has it; null when none does.
    FT_GlyphSlot Render(char32_t character, int size, FontStyle style) const {
        // Bold uses the normal files only when the font lists no bold ones.
        for (const FontFace& face : IsBold(style) && !bold.empty() ? bold : normal) {
            const FT_UInt index = FT_Get_Char_Index(face.Get(), character);
            if (index == 0 || FT_Set_Pixel_Sizes(face.Get(), 0, size) != 0) continue;
            FT_Matrix slant{FixedOne, IsItalic(style) ? ItalicSlant : 0, 0, FixedOne};
            // The face keeps its transform between calls, so an upright glyph has to set it too,
            // or it would inherit the last slant.
            FT_Set_Transform(face.Get(), &slant, nullptr);
            if (FT_Load_Glyph(face.Get(), index, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
                return face->glyph;
            }
        }
        return nullptr;
    }

    /// Copies the picture into the atlas and completes the record; false when there is no room for it.
    bool Place(Glyph& glyph, const FT_GlyphSlotRec& slot) {
        const int width = static_cast<int>(slot.bitmap.width);
        const int height = static_cast<int>(slot.bitmap.rows);
        const std::optional<GlyphAtlas::Cell> cell = Allocate(width + 2 * Margin, height + 2 * Margin);
        if (!cell) return false;

        Texture& texture = *atlas.GetTexture();
        for (int row = 0; row < height; ++row) {
            // FreeType's top row goes to the highest texture row of the ink. With a height of 10
            // in a cell at y 0, row 0 lands in row 11 and row 9 in row 2, inside the margin of 2.
            std::copy_n(slot.bitmap.buffer + static_cast<std::ptrdiff_t>(row) * slot.bitmap.pitch, width,
                        texture.EditRow(cell->y + Margin + height - 1 - row).begin() + cell->x + Margin);
        }
        glyph.glyphWidth = width;
        // The rectangle is as large as the cell. Ink of 8 x 10 with left 1 and top 10 gives x from
        // -1 to 11 and y from -2 to 12, which is 12 x 14.
        glyph.minX = slot.bitmap_left - Margin;
        glyph.maxX = slot.bitmap_left + width + Margin;
        glyph.minY = slot.bitmap_top - height - Margin;
        glyph.maxY = slot.bitmap_top + Margin;

        // Divides by the size that the texture has after Allocate, which may have grown it.
        const Vector2 min = Vector2(cell->x, cell->y) / texture.Size();
        const Vector2 max = min + Vector2(glyph.maxX - glyph.minX, glyph.maxY - glyph.minY) / texture.Size();
        glyph.uvTopLeft = {min.x, max.y};
        glyph.uvTopRight = max;
        glyph.uvBottomRight = {max.x, min.y};
        glyph.uvBottomLeft = min;
        return true;
    }

    std::optional<GlyphAtlas::Cell> Allocate(int width, int height) {
        std::optional<GlyphAtlas::Cell> cell = atlas.Allocate(width, height);
        while (!cell && Grow()) cell = atlas.Allocate(width, height);

        // A full atlas starts afresh, and is refilled with what is still on show. If that is too much, glyphs go
        // missing.
        if (!cell && !isAnnouncing) {
            atlas.Clear();
            glyphs.clear();
            hasMoved = true;
            cell = atlas.Allocate(width, height);
        }
        return cell;
    }

    bool Grow() {
        const Vector2 oldSize = atlas.GetTexture()->Size();
        if (!atlas.Grow()) return false;
        // Glyphs keep their pixel positions, so a side that doubles from 256 to 512 halves their
        // coordinates along it.
        const Vector2 factor = oldSize / atlas.GetTexture()->Size();
        for (auto& [key, glyph] : glyphs) {
            for (Vector2* uv : {&glyph.uvTopLeft, &glyph.uvTopRight, &glyph.uvBottomRight, &glyph.uvBottomLeft}) {
                *uv *= factor;
            }
        }
        hasMoved = true;
        return true;
    }

    std::vector<FontFace> normal;
    std::vector<FontFace> bold;
    GlyphAtlas atlas;
    std::unordered_map<std::uint64_t, Glyph> glyphs;
    bool hasMoved = false;  // since `AtlasRebuilt` was last raised
    bool isAnnouncing = false;
};

Asset<Font> Font::Load(std::string_view path) {
    // No data at the path gives null, while a size out of range throws a DataError from the
    // constructor.
    const std::optional<Data> data = Resources::ReadData(path);
    return data ? std::make_shared<Font>(ValueFrom<Settings>(*data)) : nullptr;
}

Font::Font(const Settings& settings)
    : _dynamic(settings.dynamic),
      _size(settings.size),
      _lineHeight(settings.lineHeight),
      _ascent(settings.ascent),
      _typesetter(std::make_unique<Typesetter>()) {
    if (!IsValidSize(_size)) throw DataError(fmt::format("size: must be from 1 to {}", MaxSize));
    for (const std::string& file : settings.normal) _typesetter->normal.emplace_back(file);
    for (const std::string& file : settings.bold) _typesetter->bold.emplace_back(file);
}

// Defined here, where Typesetter is complete, as unique_ptr needs in order to delete it.
Font::~Font() = default;

const Asset<Texture>& Font::Atlas() const { return _typesetter->atlas.GetTexture(); }

void Font::RequestCharacter(char32_t character, int size, FontStyle style) {
    // A local record, which the clearing of the glyph table in Allocate cannot touch. It carries
    // the size and style really drawn, so a font that is not dynamic stores one record for all
    // requests of a character.
    Glyph glyph{character, _dynamic ? size : _size, _dynamic ? style : FontStyle::Normal};
    if (!IsValidSize(glyph.size) || FindGlyph(character, size, style)) return;

    Typesetter& typesetter = *_typesetter;
    if (character >= U' ') {  // a control character has a record, but neither ink nor width
        const FT_GlyphSlot slot = typesetter.Render(character, glyph.size, glyph.style);
        if (!slot) return;
        // Rounds 16.16 fixed point to whole pixels, so 7.5 becomes 8.
        glyph.advance = static_cast<int>((slot->linearHoriAdvance + FixedOne / 2) / FixedOne);
        const bool hasInk = slot->bitmap.width > 0 && slot->bitmap.rows > 0;
        // Size 0 marks a glyph that found no room. It is not stored, so a later request tries
        // again. A space has no ink and skips the atlas, but is stored with its advance.
        if (hasInk && !typesetter.Place(glyph, *slot)) glyph.size = 0;
    }
    if (glyph.size != 0) typesetter.glyphs.emplace(KeyOf(character, glyph.size, glyph.style), glyph);

    // A request made by a listener ends here. If it moved glyphs, hasMoved stays set and the outer
    // call's loop raises the event once more, until a round moves nothing.
    if (typesetter.isAnnouncing) return;
    typesetter.isAnnouncing = true;
    while (std::exchange(typesetter.hasMoved, false)) Log::Guarded([&] { AtlasRebuilt->Raise(*this); });
    typesetter.isAnnouncing = false;
}

const Glyph* Font::FindGlyph(char32_t character, int size, FontStyle style) const {
    if (!_dynamic) {
        size = _size;
        style = FontStyle::Normal;
    }
    // Checked before the key is built, since a negative size would spill into the character's
    // bits.
    if (!IsValidSize(size)) return nullptr;
    const auto found = _typesetter->glyphs.find(KeyOf(character, size, style));
    return found == _typesetter->glyphs.end() ? nullptr : &found->second;
}

}  // namespace Platform
