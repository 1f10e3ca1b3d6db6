/*
 * Keeps at most one entry for each property, in an unsorted list that is searched from the front,
 * so setting a property again replaces its value.
 */
#include "platform/render/property_block.h"

namespace Platform {

void PropertyBlock::Set(ShaderProperty property, const Vector4& value) {
    const auto found = std::ranges::find(_entries, property, &Entry::property);
    if (found == _entries.end()) {
        _entries.push_back({property, value});
    } else {
        found->value = value;
    }
}

Color PropertyBlock::GetColor(ShaderProperty property) const {
    const Vector4* value = Find(property);
    return value ? Color{value->r, value->g, value->b, value->a} : Colors::White;
}

}  // namespace Platform
