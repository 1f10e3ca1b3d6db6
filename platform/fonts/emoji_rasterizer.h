#pragma once

#include <span>
#include <string_view>

#include "platform/render/color32.h"

namespace Platform {

/// Draws one emoji cluster (a flag, a skin tone or a joined sequence counts as one) in colour, as large as fits and
/// centred, into width x height pixels with straight alpha, in rows from the bottom up. A symbol that has no colour
/// picture is drawn in white; one that no font has leaves the pixels blank.
void RasterizeEmoji(std::u16string_view cluster, std::span<Color32> pixels, int width, int height);

}  // namespace Platform
