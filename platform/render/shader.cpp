/*
 * Loads shader programs as source text, and reads shader descriptions and their property values
 * from data. Failures to find a file leave an object without source or program instead of a null,
 * so callers can hold on to it. Nothing is compiled here.
 */
#include "platform/render/shader.h"

namespace Platform {

namespace {

constexpr std::string_view CommonSource = "Shaders/Programs/Common.glsl";

std::optional<std::string> ReadSource(std::string_view file) {
    std::optional<std::string> source = Resources::ReadFile(file);
    if (!source) Log::Error("{}: there is no such shader", file);
    return source;
}

}  // namespace

Asset<ShaderProgram> ShaderProgram::Load(std::string_view path) {
    auto program = std::make_shared<ShaderProgram>();
    program->_file = std::string(path) + ".glsl";
    // Both files are read before either is checked, so that two missing files are both reported.
    const std::optional<std::string> common = ReadSource(CommonSource);
    const std::optional<std::string> own = ReadSource(program->_file);
    // The common source comes first, since GLSL needs declarations before their use. The line
    // directive restarts the count, so that compiler messages don't include the length of the
    // common part.
    if (common && own) program->_source = *common + "\n#line 1\n" + *own;
    return program;
}

PropertyValues PropertyValues::FromData(const Data& data) {
    PropertyValues properties;
    for (const auto& [name, value] : data.Members()) {
        const Vector4 vector = ReadingAt(name, [&] {
            // A number fills all four components: 0.5 becomes (0.5, 0.5, 0.5, 0.5), so a shader
            // may read it from any of them.
            if (value.Is(Data::Kind::Number)) return Vector4(value.AsFloat());
            const auto color = ValueFrom<Color>(value);
            return Vector4(color.r, color.g, color.b, color.a);
        });
        properties.values.emplace_back(ShaderProperty(name), vector);
    }
    return properties;
}

void PropertyValues::WriteTo(PropertyBlock& block) const {
    for (const auto& [property, value] : values) block.Set(property, value);
}

Asset<Shader> Shader::Find(std::string_view name) {
    const Asset<Shader> shader = Resources::Load<Shader>("Shaders/" + std::string(name));
    return shader ? shader : std::make_shared<Shader>();
}

void Shader::Describe(Fields<Shader>& fields) {
    fields.Required("program", &Shader::program);
    fields.Optional("queue", &Shader::queue);
    fields.Optional("blend", &Shader::blend);
    fields.Optional("depthTest", &Shader::depthTest);
    fields.Optional("cullBack", &Shader::cullBack);
    fields.Optional("oncePerPixel", &Shader::oncePerPixel);
    fields.Optional("batched", &Shader::batched);
    fields.Optional("properties", &Shader::properties);
    fields.Optional("hiddenWithout", &Shader::hiddenWithout);
}

}  // namespace Platform
