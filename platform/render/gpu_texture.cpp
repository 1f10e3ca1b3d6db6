/*
 * Creates a texture on the GPU and sends it the rows that have changed since the last upload. Bind
 * widens the stale rows to whole blocks, and Upload sends that strip to each mipmap level, halving
 * it in between. A texture that comes from a file is decoded and sent whole instead. The stale
 * range lives in the texture and is emptied once the upload is done.
 */
#include <bit>

#include "platform/render/gpu_resources_private.h"
#include "platform/render/image.h"

namespace Platform {

namespace {

constexpr int MaxLevels = 4;  // in smaller mipmaps the sprites of an atlas would run into each other
// The rows at full size that shrink to a single row in the smallest of the levels: 8, 4, 2, 1.
constexpr int RowBlock = 1 << (MaxLevels - 1);

/// Whole rows of one mipmap level.
struct Strip {
    const std::uint8_t* bytes;
    int width;
    int firstRow;
    int rows;
    int channels;
};

/// The same rows of the next level, whose bytes are kept in `storage`.
Strip Halve(const Strip& strip, std::vector<std::uint8_t>& storage) {
    // Odd sizes round down, as OpenGL's own level sizes do: a width of 5 becomes 2, and the last
    // column is dropped.
    Strip half{nullptr, strip.width / 2, strip.firstRow / 2, strip.rows / 2, strip.channels};
    const auto rowBytes = static_cast<std::size_t>(strip.width) * strip.channels;
    // The result needs its own buffer until the loop is done, because from the second halving on
    // `strip.bytes` points into `storage`.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(half.width) * half.rows * half.channels);
    auto target = bytes.begin();
    for (int y = 0; y < half.rows; ++y) {
        const std::uint8_t* lower = strip.bytes + 2 * y * rowBytes;
        const std::uint8_t* upper = lower + rowBytes;
        for (int x = 0; x < half.width; ++x) {
            // Adding 2 before the division rounds to the nearest value: 10, 10, 11 and 11 give 44
            // / 4 = 11, where plain division would give 10.
            for (int channel = 0; channel < strip.channels; ++channel) {
                const int left = 2 * x * strip.channels + channel;
                const int right = left + strip.channels;
                *target++ =
                    static_cast<std::uint8_t>((lower[left] + lower[right] + upper[left] + upper[right] + 2) / 4);
            }
        }
    }
    storage = std::move(bytes);
    half.bytes = storage.data();
    return half;
}

/// Mipmaps are made here, not by the GPU, so that a new glyph costs its own rows and not the whole atlas.
void Upload(Strip strip, int levels) {
    std::vector<std::uint8_t> storage;
    // Rows are packed tightly. The default alignment of 4 would misread one-channel rows whose
    // width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // A strip at the end of the texture can run out of rows before the levels do: rows 16 to 20
    // shrink from 4 to 2 to 1 to none.
    for (int level = 0; level < levels && strip.rows > 0; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, strip.firstRow, strip.width, strip.rows,
                        strip.channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, strip.bytes);
        if (level + 1 < levels) strip = Halve(strip, storage);
    }
}

void Allocate(int width, int height, int channels, int levels, bool isSoftware) {
    glTexStorage2D(GL_TEXTURE_2D, levels, channels == 1 ? GL_R8 : GL_RGBA8, width, height);
    // A software renderer reads one mipmap for each pixel instead of blending two, which halves
    // the texels to fetch.
    const GLint mipFilter = isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? mipFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (channels == 1) {
        // The shader then reads the single stored value in all four components, as if it were a
        // premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    }
}

/// Transparent, with an error in the log, when the file turns out to be corrupt.
Image DecodePremultiplied(const std::string& file, int width, int height) {
    Image image;
    Log::Guarded([&] { image = Image::Load(file); });
    // Upload reads width times height pixels whatever the image holds, so a file of another size
    // is replaced by a blank image too.
    if (image.width != width || image.height != height) return {width, height};
    for (Color32& pixel : image.pixels) {
        if (pixel.a != 255) pixel = pixel.Premultiplied();
    }
    return image;
}

}  // namespace

void GpuTexture::Bind(const Texture& texture, const GlContext& context) {
    const int width = texture._width;
    const int height = texture._height;
    const int channels = texture.BytesPerPixel();
    // The number of halvings that the shorter side allows, counting full size: 5 gives three
    // levels, of 5, 2 and 1.
    const int possibleLevels = static_cast<int>(std::bit_width(static_cast<unsigned>(std::min(width, height))));
    const int levels = texture._mipmaps == Texture::Mipmaps::On ? std::min(MaxLevels, possibleLevels) : 1;

    const bool isNew = !texture._gpu || texture._gpu->object.IsLost();
    if (isNew) texture._gpu = std::make_shared<GpuTexture>(GlObject::Texture(context));
    glBindTexture(GL_TEXTURE_2D, texture._gpu->object.Name());
    if (isNew) {
        Allocate(width, height, channels, levels, context->IsSoftware());
        // New storage has undefined contents, so every row counts as stale, including after a lost
        // context.
        texture._staleRowsBegin = 0;
        texture._staleRowsEnd = height;
    }
    if (texture._staleRowsBegin >= texture._staleRowsEnd) return;

    if (texture._file.empty()) {
        // Blocks keep the strip's first row even at each halving, and give each smaller row both
        // of its source rows. Stale rows 13 to 18 become 8 to 24, the end being exclusive.
        const int begin = texture._staleRowsBegin / RowBlock * RowBlock;
        const int end = std::min(height, (texture._staleRowsEnd + RowBlock - 1) / RowBlock * RowBlock);
        const std::uint8_t* bytes = &texture._pixels[static_cast<std::size_t>(begin) * width * channels];
        Upload({bytes, width, begin, end - begin, channels}, levels);
    } else {
        // The decoded pixels are dropped after the upload, so a new context reads the file again.
        const Image image = DecodePremultiplied(texture._file, width, height);
        Upload({reinterpret_cast<const std::uint8_t*>(image.pixels.data()), width, 0, height, channels}, levels);
    }
    texture._staleRowsBegin = texture._staleRowsEnd = 0;
}

}  // namespace Platform
