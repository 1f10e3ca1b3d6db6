/*
 * Builds materials from data files or from a shader and a texture. Property values are layered:
 * the constructor writes the shader's own defaults, and then Load or Clone writes its values over
 * them.
 */
#include "platform/render/material.h"

#include "platform/core/global.h"
#include "platform/fonts/font.h"

namespace Platform {

namespace {

struct MaterialFile {
    static void Describe(Fields<MaterialFile>& fields) {
        fields.Required("shader", &MaterialFile::shader);
        fields.Optional("texture", &MaterialFile::texture);
        fields.Optional("font", &MaterialFile::font);
        fields.Optional("properties", &MaterialFile::properties);
    }

    std::string shader;
    std::optional<std::string> texture;
    Asset<Font> font;
    PropertyValues properties;
};

struct StandardMaterials {
    Asset<Material> unlit = Resources::Load<Material>("Materials/Unlit");
    Asset<Material> additive = Resources::Load<Material>("Materials/Additive");
};

Global<StandardMaterials> standardMaterials;

}  // namespace

Asset<Material> Material::Load(std::string_view path) {
    const std::optional<Data> data = Resources::ReadData(path);
    if (!data) return nullptr;
    const auto file = ValueFrom<MaterialFile>(*data);

    Asset<Texture> texture = file.texture ? Resources::Load<Texture>(*file.texture) : nullptr;
    // A font takes precedence over a texture named in the same file. The pointer made here shares
    // ownership with the font but points at its atlas.
    if (file.font) texture = Asset<Texture>(file.font, file.font->Atlas().get());  // keeps the font loaded
    auto material = std::make_shared<Material>(Shader::Find(file.shader), std::move(texture));
    // This must follow the construction, which has just filled in the shader's defaults;
    // properties that the file leaves out keep those.
    file.properties.WriteTo(material->_properties);
    return material;
}

const Asset<Material>& Material::Unlit() { return standardMaterials->unlit; }
const Asset<Material>& Material::Additive() { return standardMaterials->additive; }

Material::Material(Asset<Shader> shader, Asset<Texture> texture)
    : _shader(std::move(shader)), _texture(std::move(texture)) {
    if (!_shader) throw std::invalid_argument("A material needs a shader");
    _shader->properties.WriteTo(_properties);
}

Asset<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_shader, _texture);
    // Replaces the defaults that the constructor wrote with the current values. The copy can then
    // be changed alone, though shader and texture stay shared.
    copy->_properties = _properties;
    return copy;
}

}  // namespace Platform
