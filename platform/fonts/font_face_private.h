#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string_view>

namespace Platform {

/// One open font file.
class FontFace {
public:
    /// Opens a file of the font folders that were found when the game was configured. Throws when it cannot.
    explicit FontFace(std::string_view fileName);

    FT_Face Get() const { return _face.get(); }
    FT_Face operator->() const { return _face.get(); }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, &FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> _face{nullptr, &FT_Done_Face};
};

}  // namespace Platform
