#pragma once

#include <string_view>
#include <vector>

#include "platform/core/global.h"
#include "platform/render/texture.h"

namespace Quorvane::UI {

/// One emoji cluster, drawn in colour into a texture of 8 to 256 pixels a side.
class EmojiTexture {
public:
    /// Every pixel buffer that is allocated now.
    static inline Platform::Global<std::vector<const Platform::Color32*>> BufferRef;

    EmojiTexture(std::u16string_view text, int size) : EmojiTexture(text, size, size) {}
    EmojiTexture(std::u16string_view text, int width, int height);
    EmojiTexture(const EmojiTexture&) = delete;
    EmojiTexture& operator=(const EmojiTexture&) = delete;
    ~EmojiTexture();

    /// Draws another cluster into the same texture.
    void Render(std::u16string_view text);

    /// Of the first cluster, in UTF-16 units.
    std::size_t Length() const { return _length; }

    operator Platform::Asset<Platform::Texture>() const { return _texture; }

private:
    Platform::Asset<Platform::Texture> _texture;
    std::vector<Platform::Color32> _buffer;
    std::size_t _length;
};

}  // namespace Quorvane::UI
