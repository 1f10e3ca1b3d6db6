/*
 * Draws an emoji cluster into a pixel buffer of a given size. HarfBuzz shapes the cluster into a
 * glyph, FreeType renders it from the colour face or else from the symbol face, and the bitmap is
 * then resampled by area and converted to straight alpha. The two faces are shared by all calls,
 * and each glyph loaded replaces the bitmap before it.
 */
#include "platform/fonts/emoji_rasterizer.h"

#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>

#include "platform/core/global.h"
#include "platform/core/log.h"
#include "platform/core/maths.h"
#include "platform/fonts/font_face_private.h"

namespace Platform {

namespace {

constexpr std::string_view ColorFontFile = "NotoColorEmoji.ttf";
constexpr std::string_view SymbolFontFile = "DejaVuSans-Bold.ttf";
constexpr int SymbolPixelSize = 112;
constexpr int SymbolBox = 128;  // pixels; keeps a dot a dot, where a colour picture fills its box

struct EmojiFonts {
    std::optional<FontFace> color;
    std::optional<FontFace> symbols;

    EmojiFonts() {
        try {
            // The symbol face is opened first, so it stays usable when the colour face fails. A
            // face that was not opened remains empty, and RenderCluster passes over it.
            symbols.emplace(SymbolFontFile);
            FT_Set_Pixel_Sizes(symbols->Get(), 0, SymbolPixelSize);
            color.emplace(ColorFontFile);
            // A colour bitmap font comes in fixed sizes, so one of these is selected by index
            // instead of asking for a pixel size.
            FT_Select_Size(color->Get(), 0);
        } catch (const std::exception& error) {
            Log::Error("{}", error.what());
        }
    }
};

Global<EmojiFonts> emojiFonts;

/// The picture of the first glyph that the face shapes the cluster into; valid until the face loads another.
const FT_Bitmap* RenderCluster(const std::optional<FontFace>& face, std::u16string_view cluster) {
    if (!face) return nullptr;
    const std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)> tables(hb_ft_face_create_referenced(face->Get()),
                                                                        &hb_face_destroy);
    // Only glyph indices are taken from the shaping, so this font needs no size.
    const std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font(hb_font_create(tables.get()), &hb_font_destroy);
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), &hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), reinterpret_cast<const uint16_t*>(cluster.data()),
                        static_cast<int>(cluster.size()), 0, -1);
    // Drops joiners and variation selectors that are left after shaping, so an invisible one
    // cannot end up as the first glyph.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, codepoint holds a glyph index, and 0 means that the face lacks the character.
    // Only the first glyph is used: a sequence that the face cannot join into one shows just its
    // first part.
    if (count == 0 || glyphs[0].codepoint == 0) return nullptr;
    if (FT_Load_Glyph(face->Get(), glyphs[0].codepoint, FT_LOAD_COLOR | FT_LOAD_RENDER) != 0) return nullptr;
    const FT_Bitmap& bitmap = (*face)->glyph->bitmap;
    // Texel can read these two layouts and no others.
    const bool isReadable = bitmap.pixel_mode == FT_PIXEL_MODE_BGRA || bitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
    return isReadable && bitmap.width > 0 && bitmap.rows > 0 ? &bitmap : nullptr;
}

/// Premultiplied, 0..255, with y down.
glm::vec4 Texel(const FT_Bitmap& bitmap, int x, int y) {
    // Outside the bitmap all is transparent, which lets Average sample the empty border around a
    // centred picture.
    if (x < 0 || y < 0 || x >= static_cast<int>(bitmap.width) || y >= static_cast<int>(bitmap.rows)) return {};
    const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
    // Coverage goes into all four channels, which is premultiplied white.
    if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) return glm::vec4(row[x]);
    const unsigned char* bgra = row + x * 4;
    return {bgra[2], bgra[1], bgra[0], bgra[3]};
}

/// The mean of the bitmap over a square, each texel weighted by how much of it lies inside.
glm::vec4 Average(const FT_Bitmap& bitmap, glm::vec2 from, float side) {
    const glm::vec2 to = from + side;
    glm::vec4 sum{};
    for (float y = std::floor(from.y); y < to.y; ++y) {
        for (float x = std::floor(from.x); x < to.x; ++x) {
            // From 0.5 with side 2, the columns 0, 1 and 2 count for 0.5, 1 and 0.5. The weights
            // add up to the square's area, by which the sum is divided.
            const glm::vec2 inside = glm::min(to, glm::vec2(x + 1, y + 1)) - glm::max(from, glm::vec2(x, y));
            sum += Texel(bitmap, static_cast<int>(x), static_cast<int>(y)) * (inside.x * inside.y);
        }
    }
    return sum / (side * side);
}

Color32 Unpremultiplied(glm::vec4 color) {
    const auto toByte = [](float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    // Premultiplied red 64 at alpha 128 becomes 64 * 255 / 128 = 127.5, which rounds to 128. Zero
    // alpha gives zero colour instead of a division by zero.
    const float gain = color.a > 0 ? 255 / color.a : 0;
    return {toByte(color.r * gain), toByte(color.g * gain), toByte(color.b * gain), toByte(color.a)};
}

}  // namespace

void RasterizeEmoji(std::u16string_view cluster, std::span<Color32> pixels, int width, int height) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) {
        throw std::invalid_argument("The emoji buffer does not have the given size");
    }
    std::ranges::fill(pixels, Color32{0, 0, 0, 0});

    const EmojiFonts& fonts = *emojiFonts;
    const FT_Bitmap* bitmap = RenderCluster(fonts.color, cluster);
    // Done only after the colour face has failed, and the bitmap is read before any other glyph is
    // loaded.
    if (!bitmap) bitmap = RenderCluster(fonts.symbols, cluster);
    if (!bitmap) return;

    const glm::vec2 source(bitmap->width, bitmap->rows);
    const glm::vec2 target(width, height);
    const glm::vec2 box = glm::max(source, glm::vec2(SymbolBox));
    // The larger ratio makes the whole box fit. A 136 x 128 bitmap on 64 x 64 pixels gives
    // max(2.125, 2) = 2.125 texels a pixel.
    const float step = std::max(box.x / target.x, box.y / target.y);  // source texels a pixel
    // Centres the picture. In that example the origin is (0, -4), which leaves four blank texels
    // above and below.
    const glm::vec2 origin = (source - target * step) / 2.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Output rows run from the bottom up and bitmap rows from the top down, so y is
            // mirrored.
            const glm::vec2 from = origin + glm::vec2(x, height - 1 - y) * step;
            pixels[static_cast<size_t>(y) * width + x] = Unpremultiplied(Average(*bitmap, from, step));
        }
    }
}

}  // namespace Platform
