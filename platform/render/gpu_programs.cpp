/*
 * Compiles and links variants of a shader program when they are first asked for, and looks up
 * where their uniforms are. Find picks a variant by texturing and joint count. Link builds it by
 * compiling one source twice, once for each stage, with defines that select the code. A failure in
 * either step travels as an exception to Find, which logs it and marks the whole program as
 * broken.
 */
#include "platform/render/gpu_resources_private.h"

namespace Platform {

namespace {

/// Towards the larger mipmap: a picture is never shown larger than the level that it is read from, so it stays crisp.
constexpr float MipBias = -0.45f;

// Keeps the first line of the log, cut at 1023 characters. Shader and program logs are read by
// functions of the same signature, so `read` can be either.
std::string InfoLog(GLuint object, decltype(&glGetShaderInfoLog) read) {
    std::array<char, 1024> text{};
    read(object, text.size(), nullptr, text.data());
    const std::string_view lines(text.data());
    return std::string(lines.substr(0, lines.find('\n')));
}

void AttachStage(GLuint program, GLenum stage, const std::string& defines, const std::string& source) {
    // GLSL wants the version directive before anything else, so the defines go between it and the
    // source.
    const std::array parts{"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "", defines.c_str(),
                           source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on until its program goes

    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    // The shader is already attached and marked for deletion, so it goes with the program when the
    // exception destroys that in Link.
    if (!isCompiled) throw std::runtime_error(InfoLog(shader, glGetShaderInfoLog));
}

/// A uniform whose name starts with an underscore is a material property.
std::vector<GpuProgram::Property> FindProperties(GLuint program) {
    std::vector<GpuProgram::Property> properties;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        if (name[0] != '_') continue;
        properties.push_back(
            {ShaderProperty(name.data()), glGetUniformLocation(program, name.data()), type == GL_FLOAT});
    }
    return properties;
}

GpuProgram Link(const std::string& source, bool textured, int influences, const GlContext& context) {
    // The two fixed decimals keep the bias a float literal even for a whole number, as GLSL ES
    // does not convert integers to floats.
    const std::string defines =
        fmt::format("{}#define INFLUENCES {}\n#define MAX_JOINTS {}\n#define MIP_BIAS {:.2f}\n",
                    textured ? "#define TEXTURED\n" : "", influences, Skeleton::MaxJoints, MipBias);
    GpuProgram program{GlObject::Program(context)};
    const GLuint name = program.object.Name();
    AttachStage(name, GL_VERTEX_SHADER, defines, source);
    AttachStage(name, GL_FRAGMENT_SHADER, defines, source);
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) throw std::runtime_error(InfoLog(name, glGetProgramInfoLog));

    // A uniform that this variant does not use gets location -1, which OpenGL ignores when a value
    // is set.
    program.model = glGetUniformLocation(name, "uModel");
    program.uvRect = glGetUniformLocation(name, "uUvRect");
    program.properties = FindProperties(name);
    return program;
}

}  // namespace

// `influences` indexes the variants directly, so it must lie between 0 and MaxInfluences. The
// result belongs to the shader program and dies when a new context replaces its variants.
GpuProgram* GpuPrograms::Find(const ShaderProgram& program, bool textured, int influences, const GlContext& context) {
    if (!program._gpu || program._gpu->context.expired()) program._gpu = std::make_shared<GpuPrograms>(context);
    GpuPrograms& programs = *program._gpu;
    // One failed variant also withholds those that had linked. The mark goes with the context, so
    // a new context gets a fresh attempt.
    if (programs.isBroken || program._source.empty()) return nullptr;

    std::optional<GpuProgram>& variant = programs.variants[textured][influences];
    try {
        if (!variant) variant = Link(program._source, textured, influences, context);
    } catch (const std::exception& error) {
        Log::Error("{}: {}", program._file, error.what());
        programs.isBroken = true;
        return nullptr;
    }
    return &*variant;
}

}  // namespace Platform
