#pragma once

#include "platform/core/object.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"

namespace Platform {

/// A shader with values for its properties. In data: {"shader": name, "texture" or "font": path, "properties": {}}.
/// Every batched shader is tinted by both "_Color" and "_TintColor".
class Material final : public Object {
public:
    static constexpr ShaderProperty MainColor{"_Color"};
    static constexpr ShaderProperty TintColor{"_TintColor"};

    static Asset<Material> Load(std::string_view path);

    /// The shared material of sprites and particles that blend normally, or add their light.
    static const Asset<Material>& Unlit();
    static const Asset<Material>& Additive();

    explicit Material(Asset<Shader> shader, Asset<Texture> texture = {});

    Asset<Material> Clone() const;

    const Shader& GetShader() const { return *_shader; }
    const Asset<Texture>& MainTexture() const { return _texture; }

    void SetFloat(ShaderProperty property, float value) { _properties.SetFloat(property, value); }
    Platform::Color GetColor(ShaderProperty property) const { return _properties.GetColor(property); }
    void SetColor(ShaderProperty property, const Platform::Color& value) { _properties.SetColor(property, value); }

    Platform::Color Color() const { return GetColor(MainColor); }
    void SetColor(const Platform::Color& color) { SetColor(MainColor, color); }

    /// The value to draw with: the renderer's, or else the material's. Null when neither has one.
    const Vector4* Resolve(ShaderProperty property, const PropertyBlock& overrides) const {
        const Vector4* value = overrides.Find(property);
        return value ? value : _properties.Find(property);
    }

private:
    Asset<Shader> _shader;
    Asset<Texture> _texture;
    PropertyBlock _properties;
};

}  // namespace Platform
