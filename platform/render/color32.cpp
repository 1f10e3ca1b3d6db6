/*
 * Reads a `Color` from data and packs it into bytes.
 */
#include "platform/render/color32.h"

#include "platform/resources/fields.h"

namespace Platform {

Color32 Color32::FromData(const Data& data) { return From(ValueFrom<Color>(data)); }

}  // namespace Platform
