/*
 * Each face starts a FreeType library of its own, then takes the first configured folder whose
 * file FreeType can open.
 */
#include <fmt/core.h>

#include <filesystem>
#include <stdexcept>

#include "platform/fonts/font_face_private.h"

namespace Platform {

FontFace::FontFace(std::string_view fileName) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType could not be started");
    // Handed over before the search, so the throw at the end still shuts the library down.
    _library.reset(library);

    for (const char* folder : {FONT_FOLDERS}) {
        FT_Face face = nullptr;
        if (FT_New_Face(library, (std::filesystem::path(folder) / fileName).c_str(), 0, &face) == 0) {
            _face.reset(face);
            return;
        }
    }
    throw std::runtime_error(fmt::format("{} is not a readable font", fileName));
}

}  // namespace Platform
