#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/core/maths.h"
#include "platform/resources/hashed_name.h"

namespace Platform {

/// Names a value that a shader reads: `constexpr ShaderProperty EffectAlpha{"_EffectAlpha"};`
using ShaderProperty = HashedName<struct ShaderPropertyKind>;

/// Values of shader properties. On a renderer they stand in for those of its materials.
class PropertyBlock {
public:
    void SetFloat(ShaderProperty property, float value) { Set(property, Vector4(value)); }
    void SetColor(ShaderProperty property, const Color& value) { Set(property, {value.r, value.g, value.b, value.a}); }
    void Set(ShaderProperty property, const Vector4& value);

    /// White when it is not set.
    Color GetColor(ShaderProperty property) const;

    /// Null when it is not set.
    const Vector4* Find(ShaderProperty property) const {
        for (const Entry& entry : _entries) {
            if (entry.property == property) return &entry.value;
        }
        return nullptr;
    }

private:
    struct Entry {
        ShaderProperty property;
        Vector4 value;
    };

    std::vector<Entry> _entries;
};

}  // namespace Platform
