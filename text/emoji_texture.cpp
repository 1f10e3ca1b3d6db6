/*
 * Draws an emoji into a CPU pixel buffer, uploads it to a texture, and keeps the buffer's address
 * listed in BufferRef while the object lives.
 */
#include "text/emoji_texture.h"

#include "platform/fonts/emoji_rasterizer.h"

namespace Quorvane::UI {

namespace {

int ClampSide(int pixels) { return std::clamp(pixels, 8, 256); }

}  // namespace

// The texture is initialised first, because the buffer takes its size from the clamped sides.
EmojiTexture::EmojiTexture(std::u16string_view text, int width, int height)
    : _texture(std::make_shared<Platform::Texture>(ClampSide(width), ClampSide(height))),
      _buffer(static_cast<std::size_t>(_texture->Width()) * _texture->Height()),
      _length(text.size()) {
    Render(text);
    BufferRef->push_back(_buffer.data());
}

EmojiTexture::~EmojiTexture() {
    if (BufferRef.Exists()) std::erase(*BufferRef, _buffer.data());
}

void EmojiTexture::Render(std::u16string_view text) {
    Platform::RasterizeEmoji(text, _buffer, _texture->Width(), _texture->Height());
    _texture->SetPixels(_buffer);
}

}  // namespace Quorvane::UI
